// A whole run of the program that nobody sees, typed from a script through every screen, so
// that the browser has compiled the code each screen runs before a person's first key needs it
// (WebAssembly functions are compiled when first called). The frames go through the page's
// renderer and their bytes nowhere; no tone sounds; the clock is the run's own.
#pragma once

#include <optional>
#include <span>

#include "console/key.h"
#include "console/terminal.h"
#include "terminal/renderer.h"

namespace orbical {

class WarmUpTerminal final : public Terminal {
public:
    explicit WarmUpTerminal(std::span<const Key> keys);

    void present(const Frame& frame) override;
    std::optional<Key> poll_key() override;
    // The script never runs dry before the program ends; if it did, the run ends here.
    void wait_for_key() override;
    void bell() override {}
    void start_tone(int, Clock::duration) override {}
    void stop_tone() override {}
    Clock::time_point now() override { return now_; }
    void sleep_until(Clock::time_point when) override;

private:
    std::span<const Key> keys_;
    Renderer renderer_;
    Clock::time_point now_{};
};

// The keys of the tour: every menu item, the editing keys and their refusals, a typed orbital
// position, the worked example, and the way out.
std::span<const Key> warm_up_keys();

// Runs the program once on a WarmUpTerminal, to its end.
void warm_up();

}  // namespace orbical
