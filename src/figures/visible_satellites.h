// The satellites of today's table above a site's horizon, by azimuth. Pure.
#pragma once

#include <vector>

#include "figures/dish_geometry.h"
#include "figures/today_satellites.h"

namespace orbical {

struct VisibleSatellite {
    const TodaySatellite* satellite;
    DishGeometry geometry;
};

// Those at an elevation of 0 or more, east to west through the south (or the north), by
// azimuth from true north.
std::vector<VisibleSatellite> visible_satellites(double latitude, double longitude);

}  // namespace orbical
