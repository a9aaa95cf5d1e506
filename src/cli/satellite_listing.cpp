/*
 * Writes the built-in satellites in table order, in the form asked for. Text leaves each line to
 * satellite_row, while JSON and CSV spell out the same four fields here, so a new field must be
 * added to both, and to the CSV header.
 */
#include "cli/satellite_listing.h"

#include <string_view>

#include "cli/figures_report.h"
#include "cli/joined_text.h"
#include "figures/builtin_satellites.h"

namespace orbical {

std::string satellite_listing(FiguresFormat format) {
    std::string out;
    switch (format) {
        case FiguresFormat::text:
            for (const BuiltinSatellite& satellite : builtin_satellites)
                out += joined({satellite_row(satellite), "\n"});
            return out;
        case FiguresFormat::json:
            out = "[";
            for (const BuiltinSatellite& s : builtin_satellites) {
                // The opening bracket alone makes a size of 1, so the first object gets no comma
                // before it.
                if (out.size() > 1) out += ',';
                out += joined({"{\"number\":", std::to_string(s.number), ",\"name\":\"", s.name,
                               "\",\"countries\":\"", s.countries,
                               "\",\"position\":", degrees_text(double{s.position}), "}"});
            }
            return out + "]\n";
        case FiguresFormat::csv:
            out = "number,name,countries,position\n";
            for (const BuiltinSatellite& s : builtin_satellites) {
                out += joined({std::to_string(s.number), ",", s.name, ",", s.countries, ",",
                               degrees_text(double{s.position}), "\n"});
            }
            return out;
    }
    // Each format has returned by now; this covers a value outside the enumeration.
    return out;
}

}  // namespace orbical
