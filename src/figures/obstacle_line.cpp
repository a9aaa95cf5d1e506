#include "figures/obstacle_line.h"

#include <cmath>
#include <limits>

#include "figures/angles.h"

namespace orbical {

double obstacle_height_m(double distance_m, double elevation) {
    const double height = distance_m * std::tan(elevation * to_radians);
    // A limit of more than a thousand kilometres (the satellite nearly overhead) is none.
    return height < 1e6 ? height : std::numeric_limits<double>::infinity();
}

}  // namespace orbical
