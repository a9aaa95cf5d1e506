#include "browser/page_run.h"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/run_program.h"

EM_JS(void, page_site, (const char* longitude, const char* latitude, const char* satellite), {
    Module.page.site(UTF8ToString(longitude), UTF8ToString(latitude), UTF8ToString(satellite));
});

namespace orbical {

namespace {

// A value the screens keep as a float, written with as few digits as give it back: the
// decimal number that was typed or listed (19.2, not 19.200000762939453). The screens take
// at most four digits before the point.
std::string shortest_text(float value) {
    char text[64];
    for (int decimals = 0; decimals <= 9; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, double{value});
        if (std::strtof(text, nullptr) == value) break;
    }
    return text;
}

}  // namespace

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
    // As decimal texts, as the command line takes them.
    page_site(shortest_text(held[0]).c_str(), shortest_text(held[1]).c_str(),
              shortest_text(held[2]).c_str());
}

}  // namespace orbical
