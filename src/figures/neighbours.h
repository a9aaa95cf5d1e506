// The satellites of today's table that a dish turned toward one may find instead: those
// near it on the arc as seen from the site, each with the way it lies from the target. Pure.
#pragma once

#include <vector>

#include "figures/sky_offset.h"
#include "figures/today_satellites.h"

namespace orbical {

// How far from the target, seen from the site, a satellite counts as a neighbour.
constexpr double neighbour_span = 15.0;  // degrees

struct Neighbour {
    const TodaySatellite* satellite;
    SkyOffset offset;  // from the target to the neighbour
};

// Above the site's horizon, within neighbour_span of the target, the target's own position
// left out; from left to right as seen from behind the dish.
std::vector<Neighbour> neighbours(double latitude, double longitude, double target);

}  // namespace orbical
