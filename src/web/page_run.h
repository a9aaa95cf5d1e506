// One run of the program on the page's terminal. After each frame the page is also told the
// site and the satellite the program holds, so that its panel works from the very values
// the results screen shows; the program's screens, bytes and keys are those of any terminal.
#pragma once

#include "state/program_state.h"
#include "web/browser_terminal.h"

namespace orbical {

// The site and satellite of a run, in degrees (east and north positive).
struct SiteValues {
    double longitude;
    double latitude;
    double satellite;
};

SiteValues site_values(const ProgramState& state);

class PageRun final : private BrowserTerminal {
public:
    PageRun() = default;
    PageRun(const PageRun&) = delete;
    PageRun& operator=(const PageRun&) = delete;

    // Never returns: the program ends by a ProgramEnd, as on any terminal.
    [[noreturn]] void run();

private:
    void present(const Frame& frame) override;

    // Made after the terminal it draws on, which is this object's base.
    ProgramState state_{*this};
};

}  // namespace orbical
