/*
 * Runs each entry of today's table through dish_geometry and sorts those kept; the results point
 * into the table instead of copying its entries.
 */
#include "figures/visible_satellites.h"

#include <algorithm>

namespace orbical {

std::vector<VisibleSatellite> visible_satellites(double latitude, double longitude) {
    std::vector<VisibleSatellite> found;
    for (const TodaySatellite& s : today_satellites()) {
        const DishGeometry g = dish_geometry(latitude, longitude, s.position);
        if (g.elevation >= 0.0) found.push_back({&s, g});
    }
    // Stable, so entries of equal azimuth keep the table's west-to-east order.
    std::stable_sort(found.begin(), found.end(),
                     [](const VisibleSatellite& a, const VisibleSatellite& b) {
                         return a.geometry.azimuth < b.geometry.azimuth;
                     });
    return found;
}

}  // namespace orbical
