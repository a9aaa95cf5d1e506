// The figures of the page's panel, from the same library as the command line's: one call
// from the page, its JSON handed back in memory the page frees.
#include <emscripten.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cli/figures_report.h"

// offset: the offset dish's angle in degrees, NaN for a dish without one. The text is made
// with malloc; the page frees it.
extern "C" EMSCRIPTEN_KEEPALIVE char* orbical_figures_json(double longitude, double latitude,
                                                           double satellite, int year, int month,
                                                           int day, double offset) {
    using namespace orbical;
    FiguresQuery query{.longitude = longitude,
                       .latitude = latitude,
                       .satellite = satellite,
                       .date = {year, month, day},
                       .offset = std::isnan(offset) ? std::nullopt : std::optional(offset)};
    const std::string json = figures_json(query);
    char* text = static_cast<char*>(std::malloc(json.size() + 1));
    if (text) std::memcpy(text, json.c_str(), json.size() + 1);
    return text;
}
