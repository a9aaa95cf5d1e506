#include "cli/satellite_listing.h"

#include <string_view>

#include "cli/figures_report.h"
#include "cli/joined_text.h"
#include "console/cp437.h"
#include "screens/satellite_list.h"

namespace orbical {

namespace {

// A list row's parts: "3  = ASTRA           (Luxembourg/Angleterre)      +19.2 degrés EST".
struct Entry {
    std::string number, name, countries;
    double position;
};

Entry entry_of(const ListedSatellite& satellite) {
    const std::string row = cp437_to_utf8(satellite.row);
    const std::string_view text = row;
    const std::size_t equals = text.find('=');
    const std::size_t open = text.find('(');
    const std::size_t close = text.find(')');
    return {std::string(trimmed(text.substr(0, equals))),
            std::string(trimmed(text.substr(equals + 1, open - equals - 1))),
            std::string(text.substr(open + 1, close - open - 1)), double{satellite.position}};
}

}  // namespace

std::string satellite_listing(FiguresFormat format) {
    std::string out;
    switch (format) {
        case FiguresFormat::text:
            for (const ListedSatellite& satellite : satellite_list)
                out += joined({cp437_to_utf8(satellite.row), "\n"});
            return out;
        case FiguresFormat::json:
            out = "[";
            for (const ListedSatellite& satellite : satellite_list) {
                const Entry e = entry_of(satellite);
                if (out.size() > 1) out += ',';
                out +=
                    joined({"{\"number\":", e.number, ",\"name\":\"", e.name, "\",\"countries\":\"",
                            e.countries, "\",\"position\":", degrees_text(e.position), "}"});
            }
            return out + "]\n";
        case FiguresFormat::csv:
            out = "number,name,countries,position\n";
            for (const ListedSatellite& satellite : satellite_list) {
                const Entry e = entry_of(satellite);
                out += joined(
                    {e.number, ",", e.name, ",", e.countries, ",", degrees_text(e.position), "\n"});
            }
            return out;
    }
    return out;
}

}  // namespace orbical
