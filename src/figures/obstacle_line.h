// The highest an obstacle may stand in the satellite's direction and still let the dish see
// it. Pure.
#pragma once

#include <array>

namespace orbical {

// The distances every answer gives, in metres.
constexpr std::array<double, 4> obstacle_distances_m = {5.0, 10.0, 20.0, 50.0};

// Above the dish's centre, in metres, at distance_m along the ground toward the satellite:
// distance times tan El, the line of sight from the dish's centre, with no margin for the
// beam's width or the dish's rim. Infinite where the limit would exceed 1000 km: with the
// satellite overhead nothing at a distance stands in its way.
double obstacle_height_m(double distance_m, double elevation);

}  // namespace orbical
