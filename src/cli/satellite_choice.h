// The satellite as the command line takes it: a position, or a name or a package of today's
// table, and the words that name one of the table's satellites. Pure, no I/O.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "figures/today_satellites.h"

namespace orbical {

// The position typed, or that of the one satellite of today's table the text names; nothing
// and what to say of it (without "orbical : " or line end) when the text is neither, or
// names several (each of them then listed).
struct SatelliteChoice {
    std::optional<double> position;
    std::string refusal;
};
SatelliteChoice read_satellite(std::string_view typed);

// "19.2° E", "5.0° O": a position of the table as the texts write it.
std::string position_text(double position);

// "Astra 1N/1P (19.2° E)".
std::string satellite_label(const TodaySatellite& satellite);

}  // namespace orbical
