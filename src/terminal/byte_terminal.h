// What every terminal reached through bytes shares, the real one and the page's: frames drawn
// by the renderer, typed bytes through the typeahead (the key decoder, the 15-key buffer read
// only while it has room, the pause that ends a held sequence), and a refusal that drops the
// keys waiting beyond the buffer's. A terminal built on it only moves bytes, waits and sounds.
#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "console/terminal.h"
#include "terminal/locale_charset.h"
#include "terminal/renderer.h"
#include "terminal/terminal_replies.h"
#include "terminal/terminal_style.h"
#include "terminal/typeahead.h"

namespace orbical {

// The terminal went away (end of input, a read or write error): the program ends at once.
struct TerminalLost : std::runtime_error {
    TerminalLost() : std::runtime_error("the terminal has gone") {}
};

class ByteTerminal : public Terminal {
public:
    // Sends what the renderer makes of the frame.
    void present(const Frame& frame) override;
    std::optional<Key> poll_key() override;
    void wait_for_key() override;
    // The bell and the tones are refusals of a key: the keys waiting beyond the buffer's are
    // dropped first, one bell telling a whole burst of them.
    void bell() override;
    void start_tone(int frequency, Clock::duration duration) override;
    Clock::time_point now() noexcept override;
    // Sleeps, still taking in keys (and whatever else the terminal sees to) meanwhile.
    void sleep_until(Clock::time_point when) override;

protected:
    // The terminal's kind and the character set it is written and read in.
    ByteTerminal(TerminalStyle style, LocaleCharset charset);

    const TerminalStyle& style() const { return style_; }
    const LocaleCharset& charset() const { return charset_; }
    Renderer& renderer() { return renderer_; }
    Typeahead& typeahead() { return typeahead_; }

    virtual void send(std::string_view bytes) = 0;
    // Reads, without waiting, what the terminal has sent, at most the buffer's size.
    virtual InputRead read_input(std::span<char> buffer) = 0;
    // Waits until bytes may have come (when input_wanted) or until the time (nothing: as long
    // as it takes; a time past: not at all), seeing meanwhile to whatever else the terminal
    // needs.
    virtual void wait_for_input(std::optional<Clock::time_point> until, bool input_wanted) = 0;
    virtual void ring_bell() = 0;
    virtual void sound_tone(int frequency, Clock::duration duration) = 0;
    // Keys are given only while this holds; meanwhile they wait.
    virtual bool keys_usable() const { return true; }
    // The terminal's answers may have told more about it.
    virtual void replies_read(const TerminalReplies&) {}

private:
    // Waits at most until the time, ending a held sequence at its pause, and takes in the keys
    // that came.
    void service(std::optional<Clock::time_point> until);
    void take_in();
    // Reads as read_input does, the text of a multi-byte set made UTF-8.
    InputRead read_typed(std::span<char> buffer);
    void refuse();

    TerminalStyle style_;
    LocaleCharset charset_;
    Renderer renderer_;
    Typeahead typeahead_;
};

}  // namespace orbical
