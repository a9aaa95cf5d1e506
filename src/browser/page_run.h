// One run of the program on the page's terminal. After each frame the page is also told the
// site and the satellite the program holds, so that its panel works from the very values the
// results screen shows; the program's screens, bytes and keys are those of any terminal.
#pragma once

#include <array>
#include <optional>

#include "browser/browser_terminal.h"
#include "console/terminal.h"
#include "state/program_state.h"

namespace orbical {

// The page's terminal, held here and seen by the program through this one, which passes
// everything on.
class PageRun final : public Terminal {
public:
    PageRun() = default;
    PageRun(const PageRun&) = delete;
    PageRun& operator=(const PageRun&) = delete;

    // Never returns: the program ends by a ProgramEnd, as on any terminal.
    [[noreturn]] void run();

    void present(const Frame& frame) override;
    std::optional<Key> poll_key() override { return page_.poll_key(); }
    void wait_for_key() override { page_.wait_for_key(); }
    void bell() override { page_.bell(); }
    void start_tone(int frequency, Clock::duration duration) override {
        page_.start_tone(frequency, duration);
    }
    void stop_tone() override { page_.stop_tone(); }
    Clock::time_point now() noexcept override { return page_.now(); }
    void sleep_until(Clock::time_point when) override { page_.sleep_until(when); }

private:
    BrowserTerminal page_;
    // Made after the terminal it draws on, which is this object.
    ProgramState state_{*this};
    // The site last told to the page (longitude, latitude, satellite, in degrees east and north
    // positive), told again only when it changes.
    std::optional<std::array<float, 3>> told_;
};

}  // namespace orbical
