#include "figures/sky_paths.h"

#include <algorithm>
#include <cmath>

#include "figures/angles.h"
#include "figures/dish_geometry.h"
#include "figures/sun_position.h"

namespace orbical {

namespace {

// Under the horizon the refraction formula has no meaning (it grows without bound near -5
// degrees); the sun's path is drawn there only to reach the horizon.
double seen_altitude(double altitude) {
    return altitude > -1.0 ? altitude + atmospheric_refraction(altitude) : altitude;
}

}  // namespace

std::vector<ArcPoint> arc_points(double latitude, double longitude,
                                 const std::vector<double>& positions) {
    std::vector<ArcPoint> points;
    points.reserve(positions.size());
    for (double position : positions) {
        const DishGeometry g = dish_geometry(latitude, longitude, position);
        points.push_back({half_turn(position), g.azimuth, g.elevation});
    }
    return points;
}

std::vector<ArcPoint> geostationary_arc(double latitude, double longitude, double step) {
    // A position stands on the horizon where cos(latitude) cos(difference) = Re / Rc.
    const double ratio = earth_radius_km / geostationary_radius_km;
    const double cos_latitude = std::cos(latitude * to_radians);
    if (cos_latitude <= ratio || !(step > 0.0)) return {};
    const double reach = std::acos(ratio / cos_latitude) * to_degrees;
    const int steps = std::max(1, static_cast<int>(std::ceil(2.0 * reach / step)));
    std::vector<double> positions;
    positions.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i)
        positions.push_back(longitude - reach + std::min(2.0 * reach, i * step));
    return arc_points(latitude, longitude, positions);
}

std::vector<SunSample> sun_path(double latitude, double longitude, double start, double step,
                                int count) {
    std::vector<SunSample> samples;
    samples.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const double t = start + i * step;
        const SunDirection d = sun_direction(sun_place(t), latitude, longitude);
        samples.push_back({t, d.azimuth, seen_altitude(d.altitude)});
    }
    return samples;
}

}  // namespace orbical
