#include "browser/page_run.h"

#include <emscripten.h>

#include "app/run_program.h"
#include "figures/look_angles.h"

EM_JS(void, page_site, (double longitude, double latitude, double satellite),
      { Module.page.site(longitude, latitude, satellite); });

namespace orbical {

SiteValues site_values(const ProgramState& state) {
    return {double{state.site_longitude_deg}, double{state.site_latitude_deg},
            double{state.orbit_position} * double{degrees_per_radian}};
}

void PageRun::run() {
    run_program(state_);
}

void PageRun::present(const Frame& frame) {
    // The frame first: the page reads the values only once it shows the results.
    page_.present(frame);
    const SiteValues site = site_values(state_);
    page_site(site.longitude, site.latitude, site.satellite);
}

}  // namespace orbical
