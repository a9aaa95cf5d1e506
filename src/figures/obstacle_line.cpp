#include "figures/obstacle_line.h"

#include <cmath>

#include "figures/angles.h"

namespace orbical {

double obstacle_height_m(double distance_m, double elevation) {
    return distance_m * std::tan(elevation * to_radians);
}

}  // namespace orbical
