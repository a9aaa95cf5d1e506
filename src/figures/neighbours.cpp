/*
 * Scans today's satellites, measures each one's direction from the site against the target's, and
 * returns the near ones ordered left to right.
 */
#include "figures/neighbours.h"

#include <algorithm>
#include <cmath>

#include "figures/angles.h"
#include "figures/dish_geometry.h"

namespace orbical {

std::vector<Neighbour> neighbours(double latitude, double longitude, double target) {
    const DishGeometry aim = dish_geometry(latitude, longitude, target);
    std::vector<Neighbour> found;
    for (const TodaySatellite& s : today_satellites()) {
        // Skips the target's own entry; the wrapped difference also matches 179.98 with -179.98.
        if (std::abs(half_turn(s.position - target)) < 0.05) continue;
        const DishGeometry g = dish_geometry(latitude, longitude, s.position);
        if (g.elevation <= 0.0) continue;
        const SkyOffset o = sky_offset({aim.azimuth, aim.elevation}, {g.azimuth, g.elevation});
        // Keeps a pointer into the table, which must outlive the result.
        if (o.separation <= neighbour_span) found.push_back({&s, o});
    }
    std::sort(found.begin(), found.end(), [](const Neighbour& a, const Neighbour& b) {
        return a.offset.right < b.offset.right;
    });
    return found;
}

}  // namespace orbical
