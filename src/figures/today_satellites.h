// Today's broadcast satellites: the orbital positions in service on the table's date, built
// from data/broadcast-slots.csv when the program is built. Pure, no I/O.
#pragma once

#include <span>
#include <string_view>

namespace orbical {

struct TodaySatellite {
    double position;                 // degrees east, one decimal as published
    std::string_view name;           // the satellites at the position, "Astra 1N/1P"
    std::string_view note;           // the sources' remarks on the name, or empty
    std::string_view operator_name;  // who operates them
    std::string_view region;         // where they are aimed
    std::string_view known_for;      // the packages a viewer knows them for, or empty
    std::string_view sources;        // the codes of the sources file, "A;B;R01"
};

// The date the table holds for, "YYYY-MM-DD": whatever shows the table says it.
extern const std::string_view today_satellites_date;

// Sorted by position, west to east.
std::span<const TodaySatellite> today_satellites();

// The table's satellite at a position, within half its published precision (0.05 degree);
// any meridian stands for itself, 360 for 0 and -180 for 180. Nothing where the table has
// none.
const TodaySatellite* today_satellite_at(double position);

}  // namespace orbical
