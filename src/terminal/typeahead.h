// Between the bytes a terminal sends and the keys the program reads: the key decoder, the 15
// keys of the PC's keyboard buffer, and the bytes read but not yet decoded. The terminal is
// read only while the keys have room, and for hardly more bytes than that, so a burst (a paste,
// keys sent by a script) waits in the terminal's own buffer and arrives whole, however long.
// Keys are dropped only where the PC drops them: when the program refuses a key while more
// keys wait than the buffer holds. What keeps coming after that without a pause (the rest of
// a paste, which a pseudo-terminal hands over a few kilobytes at a time) belongs to the same
// burst and is read and dropped too. Pure: the terminal hands it a way to read, and the time.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "console/key.h"
#include "terminal/key_decoder.h"
#include "terminal/key_queue.h"
#include "terminal/terminal_replies.h"

namespace orbical {

// What one read from the terminal gave: how many bytes, and whether a pause follows them for
// certain (the page hands its bytes over one key press at a time).
struct InputRead {
    std::size_t size = 0;
    bool pause_follows = false;
};
// Reads, without waiting, what the terminal has sent, at most the buffer's size; none when
// nothing has come.
using InputSource = std::function<InputRead(std::span<char> buffer)>;

class Typeahead {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t read_size = 4096;
    // The fewest bytes a read is given room for, however few keys fit: enough for a whole
    // character of any set made UTF-8. What does not fit in the keys waits among the bytes
    // held.
    static constexpr std::size_t least_read = 16;
    // How long a lone Escape waits for the rest of a sequence before it counts as the Escape
    // key.
    static constexpr auto escape_timeout = std::chrono::milliseconds(25);
    // How long the answers to the questions put to the terminal may take. Until they have
    // come, a lone Escape held waits that long for the rest of an answer, so that an answer
    // cut by a pause right after its Escape is not read as keys.
    static constexpr auto reply_wait = std::chrono::seconds(1);
    // How long part of a character, or a sequence past its introducer (which only the
    // terminal sends: an answer, a report, a key on a slow link), waits for its rest, at any
    // time. A character still cut then is a key no one can type, refused as such.
    static constexpr auto rest_wait = std::chrono::seconds(1);
    // The pause that ends a burst of dropped keys: what comes sooner belongs to it. Within a
    // bracketed paste only the end marker, or a pause as long as a rest may take, ends it.
    static constexpr auto burst_pause = std::chrono::milliseconds(50);

    // Text is read in that character set from now on rather than as UTF-8.
    void read_single_byte(const KeyDecoder::SingleByteCharset& high_bytes) {
        decoder_.read_single_byte(high_bytes);
    }
    // What the terminal has answered so far.
    const TerminalReplies& replies() const { return decoder_.replies(); }
    // The terminal was asked about itself; the device attributes it answers last.
    void questions_sent(Clock::time_point now) { replies_due_until_ = now + reply_wait; }

    // Reading the terminal is worth it: the keys have room and no byte read waits for it, or
    // a burst is being dropped.
    bool wants_input() const { return dropping_ || (held_size_ == 0 && keys_.has_room()); }
    // Reads what the terminal has sent while the keys have room, and decodes it; while a
    // burst is dropped, reads and drops what it has sent.
    void take_in(const InputSource& read, Clock::time_point now);
    // When a held sequence is taken as it stands if no byte comes; nothing when none is held,
    // or bytes read wait to be decoded.
    std::optional<Clock::time_point> pause_deadline() const;
    // No byte has come until now.
    void note_time(Clock::time_point now);

    bool empty() const { return keys_.empty(); }
    // The oldest key, taken out (its room is filled from the bytes read); nothing when none
    // waits.
    std::optional<Key> take();

    // The program refused a key (with the bell or a tone). When more keys wait than the
    // buffer holds, those beyond it are read and dropped, as the PC's keyboard drops them,
    // and so is what comes after them until a pause; true when that starts a burst of dropped
    // keys, which one bell tells.
    bool refuse(const InputSource& read, Clock::time_point now);
    // Reads all the terminal has sent and drops its keys; what it answered is still noted.
    void drop_waiting(const InputSource& read, Clock::time_point now);

private:
    // A burst being dropped ends at a pause.
    void end_burst_after_pause(Clock::time_point now);
    // Reads and drops what comes while the burst goes on.
    void drop_burst(const InputSource& read, Clock::time_point now);
    // Reads at most that many bytes into the held ones, which must all have been decoded.
    InputRead read_held(const InputSource& read, Clock::time_point now,
                        std::size_t most = read_size);
    void decode_held();
    // Decodes the bytes held and drops their keys; while a burst is dropped, only up to the
    // end of a bracketed paste, which ends the burst.
    void discard_held();
    // A pause followed the bytes held, all decoded: a sequence held is taken as it stands,
    // its keys dropped with a burst.
    void pause_after_held();

    KeyDecoder decoder_;
    KeyQueue keys_;
    std::array<char, read_size> held_{};
    std::size_t held_first_ = 0;
    std::size_t held_size_ = 0;
    bool pause_after_held_ = false;
    Clock::time_point last_byte_{};
    std::optional<Clock::time_point> replies_due_until_;
    bool dropping_ = false;  // keys of the present burst have been dropped
};

}  // namespace orbical
