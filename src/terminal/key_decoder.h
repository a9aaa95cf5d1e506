// Turns the bytes a terminal sends into the PC's keys: a character code, or an extended key's
// scan code. Pure, no I/O: the terminal feeds it what it read and tells it when a pause came.
//
// It reads UTF-8 text (or text in a single-byte character set), the legacy CSI and SS3 key
// sequences (xterm, VTE, Konsole, rxvt, the Linux console), the kitty keyboard protocol's CSI ... u
// keys and ESC-prefixed Alt keys. Anything else a terminal may send (replies, mouse and focus
// reports, paste markers, strings ended by ST or BEL) is swallowed whole; the replies to the
// take-over's questions are noted in replies(). It holds no bytes beyond the first few of a
// string, only the state of the sequence being read, so its work is linear in the input and it
// never allocates on its own.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "terminal/key_queue.h"
#include "terminal/terminal_replies.h"

namespace orbical {

class KeyDecoder {
public:
    // The characters that bytes 0x80-0xFF are in a single-byte character set (Latin-1,
    // Latin-9, ...); 0 for a byte that is none.
    using SingleByteCharset = std::array<char32_t, 128>;

    // Text is read in that character set from now on rather than as UTF-8.
    void read_single_byte(const SingleByteCharset& high_bytes) {
        high_bytes_ = high_bytes;
        single_byte_ = true;
    }

    // Decodes the bytes while keys has room; every key completed by them is appended to keys,
    // in order. Returns how many bytes were used: the rest waits for room, or follows the end
    // of a bracketed paste (feed stops there, so that what follows a dropped paste can be
    // read as keys). A sequence cut between two reads is held until the rest comes.
    std::size_t feed(std::string_view bytes, KeyQueue& keys);
    // True while the start of a sequence is held (a lone Escape, or a cut sequence).
    bool pending() const { return state_ != State::ground; }
    // True while what is held can only have come from the terminal, not from a person's
    // keys one by one: part of a character, or a sequence past its introducer (a reply, a
    // report, a key sequence cut by a slow link). A lone Escape, or an introducer alone
    // after it, may be a person's Escape or Alt key.
    bool holds_sent_bytes() const;
    // Between the markers of a bracketed paste.
    bool in_paste() const { return in_paste_; }
    // The last feed stopped at the end marker of a bracketed paste.
    bool ended_paste() const { return paste_ended_; }
    // No byte came for long enough: a held lone Escape becomes the Escape key, an Escape with
    // only a sequence's first character after it becomes that Alt key (ESC O is Alt+O), part
    // of a character is a character no one can type (the foreign key), and anything else
    // held is dropped.
    void timeout(KeyQueue& keys);
    // What the terminal has answered so far. Once the kitty protocol is known to be on, a
    // bare CSI P is F1; until then it is st's Delete.
    const TerminalReplies& replies() const { return replies_; }

private:
    enum class State : unsigned char {
        ground,
        utf8,                // inside a multi-byte character
        escape,              // after ESC
        csi,                 // ESC [ parameters, intermediates, final
        ss3,                 // ESC O, possibly with parameters
        linux_function_key,  // ESC [ [ and one letter
        string,              // ESC P, ESC ], ESC X, ESC ^, ESC _ up to ST or BEL
        string_escape,       // ESC inside a string: ST if a backslash follows
        mouse,               // ESC [ M and three raw bytes
    };

    // The numeric parameters of a sequence: fields split by ';', each in parts split by ':'.
    struct Parameters {
        static constexpr int max_fields = 4;
        static constexpr int max_parts = 3;
        std::array<std::array<int, max_parts>, max_fields> values{};
        int fields = 0;  // fields seen so far (0 when no parameter byte came)
        int part = 0;
        bool overflow = false;

        int value(int field, int part_index = 0) const {
            return field < fields ? values[field][part_index] : 0;
        }
    };

    // Takes one byte; false when the byte ended a broken sequence without being used and
    // must be read again from the ground state.
    bool take(unsigned char byte, KeyQueue& keys);
    bool take_ground(unsigned char byte, KeyQueue& keys);
    bool take_escape(unsigned char byte, KeyQueue& keys);
    bool take_utf8(unsigned char byte, KeyQueue& keys);
    bool take_sequence(unsigned char byte, KeyQueue& keys);
    void start_utf8(unsigned char lead, bool dropped, KeyQueue& keys);
    // A character cut short or malformed: the foreign key, unless Alt was held with it.
    void refuse_character(KeyQueue& keys);
    void start_sequence(State state, unsigned char introducer);
    void add_parameter_byte(unsigned char byte);
    void finish_csi(unsigned char final_byte, KeyQueue& keys);
    void finish_ss3(unsigned char final_byte, KeyQueue& keys);
    void finish_reply(unsigned char final_byte);
    void finish_string();
    // Emits the Alt key of the sequence's introducer when nothing followed it (ESC [ is Alt+[).
    void emit_bare_introducer(KeyQueue& keys);

    State state_ = State::ground;
    bool single_byte_ = false;
    SingleByteCharset high_bytes_{};

    char32_t utf8_value_ = 0;
    char32_t utf8_minimum_ = 0;  // the smallest value the length may encode (no overlong forms)
    int utf8_missing_ = 0;
    bool utf8_dropped_ = false;  // Alt with a non-ASCII character: no PC key

    unsigned char introducer_ = 0;
    int sequence_length_ = 0;   // bytes after the introducer
    unsigned char prefix_ = 0;  // a private marker < = > ? before the parameters
    bool intermediate_ = false;
    bool broken_ = false;
    Parameters parameters_;
    int mouse_missing_ = 0;
    // The start of a device control string: enough for a DECRQSS reply.
    std::array<char, 8> string_text_{};
    std::size_t string_length_ = 0;  // one more than the room when it did not fit

    bool in_paste_ = false;
    bool paste_ended_ = false;  // the last feed stopped at a paste's end marker

    TerminalReplies replies_;
};

}  // namespace orbical
