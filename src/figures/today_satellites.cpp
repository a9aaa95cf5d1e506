/*
 * Finds the table entry for a position by binary search, then checks the neighbour on each side
 * around the circle.
 */
#include "figures/today_satellites.h"

#include <algorithm>
#include <cmath>

#include "figures/angles.h"

namespace orbical {

const TodaySatellite* today_satellite_at(double position) {
    if (!std::isfinite(position)) return nullptr;
    const double east = meridian(position);
    const auto table = today_satellites();
    // The nearest entry on either side of the sorted table, and 180 beside -180.
    const auto after =
        std::lower_bound(table.begin(), table.end(), east,
                         [](const TodaySatellite& s, double p) { return s.position < p; });
    const TodaySatellite* candidates[] = {after != table.end() ? &*after : &table.front(),
                                          after != table.begin() ? &*(after - 1) : &table.back()};
    // The 1e-9 keeps an exact 0.05 from failing by rounding. The eastern neighbour goes first:
    // 19.25 between entries at 19.2 and 19.3 gives 19.3.
    for (const TodaySatellite* s : candidates)
        if (std::abs(half_turn(s->position - east)) < 0.05 + 1e-9) return s;
    return nullptr;
}

}  // namespace orbical
