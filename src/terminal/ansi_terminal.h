// The real terminal: raw mode, glyphs in the locale's character set, colours, keys and sound
// on a POSIX tty.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "audio/sound_choice.h"
#include "audio/tone_player.h"
#include "console/terminal.h"
#include "terminal/locale_charset.h"
#include "terminal/renderer.h"
#include "terminal/terminal_mode.h"
#include "terminal/terminal_style.h"
#include "terminal/typeahead.h"

namespace orbical {

// The terminal went away (end of input, a read or write error): the program ends at once.
struct TerminalLost : std::runtime_error {
    TerminalLost() : std::runtime_error("the terminal has gone") {}
};

class AnsiTerminal : public Terminal {
public:
    // Takes over the terminal on standard input and output; the destructor gives it back,
    // leaving what it shows as it is. Tones go to the sound device or to the terminal, as the
    // mode chooses.
    explicit AnsiTerminal(SoundMode sound = SoundMode::bell);
    ~AnsiTerminal() override;
    AnsiTerminal(const AnsiTerminal&) = delete;
    AnsiTerminal& operator=(const AnsiTerminal&) = delete;

    void present(const Frame& frame) override;
    std::optional<Key> poll_key() override;
    void wait_for_key() override;
    void bell() override;
    void start_tone(int frequency, Clock::duration duration) override;
    void stop_tone() override;
    Clock::time_point now() override;
    void sleep_until(Clock::time_point when) override;

private:
    // Takes in the bytes and signals that have come, waiting for them at most timeout_ms
    // (-1: as long as it takes).
    void service(int timeout_ms);
    void take_in_keys();
    // Before a bell or a tone: the keys waiting beyond the typeahead's are dropped.
    void refuse();
    // The hand-back made to give the cursor style back once the terminal has told it.
    void note_replies();
    // Reads, for a short while at most, the answers still on their way, so that they do not
    // reach whatever reads the terminal after the program.
    void await_replies();
    // Draws the last frame whole, or the size message while the terminal is too small.
    void redraw_whole();
    void send(const std::string& bytes);

    TerminalStyle style_;
    LocaleCharset charset_;
    // Before mode_, so that the terminal is handed back before the sound thread is waited for.
    std::unique_ptr<TonePlayer> player_;  // none: the terminal sounds the tones
    TerminalMode mode_;
    Renderer renderer_;
    Typeahead typeahead_;
    Frame frame_;                      // the last frame presented
    bool fits_ = true;                 // the terminal has at least 80x25 cells
    std::optional<int> cursor_style_;  // as the hand-back gives it back
};

}  // namespace orbical
