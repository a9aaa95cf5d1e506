#include "browser/page_run.h"

#include <emscripten.h>

#include "app/run_program.h"

// The values as numbers: the page writes them as decimals only when it needs them, after the
// frame is drawn, since the C library's float formatting and parsing take a tenth of a
// millisecond or more when they first run, which would hold up the frame.
EM_JS(void, page_site, (float longitude, float latitude, float satellite),
      { Module.page.site(longitude, latitude, satellite); });

namespace orbical {

void PageRun::run() {
    run_program(state_);
}

void PageRun::present(const Frame& frame) {
    // The frame first: the page reads the values only once it shows the results.
    page_.present(frame);
    const std::array<float, 3> held{state_.site_longitude_deg, state_.site_latitude_deg,
                                    state_.orbit_position_deg};
    if (told_ == held) return;
    told_ = held;
    page_site(held[0], held[1], held[2]);
}

}  // namespace orbical
