// A whole run of the program that nobody sees, typed from a script through every screen, so
// that the browser has compiled the code each screen runs before a person's first key needs it
// (WebAssembly functions are compiled when first called). It is the page's terminal with the
// key bytes of xterm.js read from the script and the frames' bytes sent to a terminal of the
// page's that nobody sees either (for xterm.js's own code); no tone sounds, and the clock is
// the run's own.
#pragma once

#include <span>
#include <string_view>

#include "browser/browser_terminal.h"

namespace orbical {

class WarmUpTerminal final : public BrowserTerminal {
public:
    // Each piece is one key's bytes, as xterm.js sends them.
    explicit WarmUpTerminal(std::span<const std::string_view> pieces) : pieces_(pieces) {}

    void stop_tone() override {}
    Clock::time_point now() noexcept override { return now_; }

private:
    void send(std::string_view bytes) override;
    InputRead read_input(std::span<char> buffer) override;
    // The script never runs dry before the program ends; if it did, the terminal would be lost.
    void wait_for_input(std::optional<Clock::time_point> until, bool input_wanted) override;
    void ring_bell() override {}
    void sound_tone(int, Clock::duration) override {}

    std::span<const std::string_view> pieces_;
    // The next key is typed once the program waits for one, as a person types: all at once,
    // most would be dropped by the first refusal, as a burst is.
    bool key_due_ = false;
    Clock::time_point now_{};
};

// Runs the program once on a WarmUpTerminal: 0 when it reached its end.
int warm_up();

}  // namespace orbical
