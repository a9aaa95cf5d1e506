// The real terminal: raw mode, glyphs in the locale's character set, colours, keys and sound
// on a POSIX tty.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "audio/sound_choice.h"
#include "audio/tone_player.h"
#include "terminal/byte_terminal.h"
#include "terminal/terminal_mode.h"

namespace orbical {

class AnsiTerminal : public ByteTerminal {
public:
    // The terminal's size in cells; known false when it does not tell.
    struct Size {
        int columns;
        int rows;
        bool known = true;
    };

    // Takes over the terminal on standard input and output; the destructor gives it back,
    // leaving what it shows as it is. Tones go to the sound device or to the terminal, as the
    // mode chooses.
    explicit AnsiTerminal(SoundMode sound = SoundMode::bell);
    ~AnsiTerminal() override;
    AnsiTerminal(const AnsiTerminal&) = delete;
    AnsiTerminal& operator=(const AnsiTerminal&) = delete;

    void present(const Frame& frame) override;
    void stop_tone() override;

private:
    void send(std::string_view bytes) override;
    InputRead read_input(std::span<char> buffer) override;
    // Waits for the bytes, the signals and the tones the sound device missed.
    void wait_for_input(std::optional<Clock::time_point> until, bool input_wanted) override;
    void ring_bell() override;
    void sound_tone(int frequency, Clock::duration duration) override;
    // While the terminal is too small the keys wait: none acts on a screen that cannot be
    // seen.
    bool keys_usable() const override { return fits_; }
    // The hand-back made to give the cursor style back once the terminal has told it.
    void replies_read(const TerminalReplies& replies) override;

    // A terminal smaller than the screen is asked once to grow to it, keeping what it has
    // beyond; the size it then has, after a short wait for the resize.
    Size ask_to_grow(Size size);
    // Reads, for a short while at most, the answers still on their way, so that they do not
    // reach whatever reads the terminal after the program.
    void await_replies();
    // Draws the last frame whole, or the size message while the terminal is too small.
    void redraw_whole();

    // Before mode_, so that the terminal is handed back before the sound thread is waited for.
    std::unique_ptr<TonePlayer> player_;  // none: the terminal sounds the tones
    TerminalMode mode_;
    Frame frame_;                      // the last frame presented
    bool fits_ = true;                 // the terminal has at least 80x25 cells
    std::optional<int> cursor_style_;  // as the hand-back gives it back
    std::string size_back_;            // the size it had asked back at the end, if it was grown
};

}  // namespace orbical
