#include "figures/sun_position.h"

#include <cmath>

#include "figures/angles.h"

namespace orbical {

namespace {

constexpr double unix_epoch_julian_day = 2440587.5;
constexpr double j2000 = 2451545.0;
// Terrestrial time runs ahead of UTC by about 69 s in these years; the sun moves 0.0008
// degree in that time, so a fixed figure serves.
constexpr double terrestrial_ahead_seconds = 69.0;
// The sun's horizontal parallax, degrees.
constexpr double solar_parallax = 8.794 / 3600.0;

}  // namespace

SunPlace sun_place(double utc_seconds) {
    const double julian_day = unix_epoch_julian_day + utc_seconds / 86400.0;
    const double t = (julian_day + terrestrial_ahead_seconds / 86400.0 - j2000) / 36525.0;
    // Mean longitude, mean anomaly, the equation of the centre, the apparent longitude.
    const double mean_longitude = 280.46646 + t * (36000.76983 + t * 0.0003032);
    const double anomaly = (357.52911 + t * (35999.05029 - t * 0.0001537)) * to_radians;
    const double centre = (1.914602 - t * (0.004817 + t * 0.000014)) * std::sin(anomaly) +
                          (0.019993 - t * 0.000101) * std::sin(2 * anomaly) +
                          0.000289 * std::sin(3 * anomaly);
    const double node = (125.04 - 1934.136 * t) * to_radians;
    const double nutation_in_longitude = -0.00569 - 0.00478 * std::sin(node);
    const double longitude = (mean_longitude + centre + nutation_in_longitude) * to_radians;
    const double mean_obliquity =
        23.0 + (26.0 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0;
    const double obliquity = (mean_obliquity + 0.00256 * std::cos(node)) * to_radians;

    SunPlace place{};
    place.right_ascension = in_circle(
        std::atan2(std::cos(obliquity) * std::sin(longitude), std::cos(longitude)) * to_degrees);
    place.declination = std::asin(std::sin(obliquity) * std::sin(longitude)) * to_degrees;
    // Mean sidereal time at Greenwich from UT, and the equation of the equinoxes.
    const double days = julian_day - j2000;
    const double tu = days / 36525.0;
    const double mean_sidereal =
        280.46061837 + 360.98564736629 * days + tu * tu * (0.000387933 - tu / 38710000.0);
    const double equinoxes = -0.00478 * std::sin(node) * std::cos(obliquity);
    place.sidereal_time = in_circle(mean_sidereal + equinoxes);
    return place;
}

SunDirection sun_direction(const SunPlace& place, double latitude, double longitude) {
    const double phi = latitude * to_radians;
    const double hour_angle =
        (place.sidereal_time + longitude - place.right_ascension) * to_radians;
    const double delta = place.declination * to_radians;
    const double east = -std::sin(hour_angle) * std::cos(delta);
    const double north =
        std::sin(delta) * std::cos(phi) - std::cos(delta) * std::sin(phi) * std::cos(hour_angle);
    const double up =
        std::sin(delta) * std::sin(phi) + std::cos(delta) * std::cos(phi) * std::cos(hour_angle);
    SunDirection d{};
    d.azimuth = in_circle(std::atan2(east, north) * to_degrees);
    const double geocentric = std::atan2(up, std::sqrt(east * east + north * north)) * to_degrees;
    // Seen from the earth's surface rather than its centre the sun stands a little lower.
    d.altitude = geocentric - solar_parallax * std::cos(geocentric * to_radians);
    return d;
}

double atmospheric_refraction(double altitude, double pressure_hpa, double temperature_celsius) {
    // Saemundsson's formula, in arcminutes.
    const double arcminutes = 1.02 / std::tan((altitude + 10.3 / (altitude + 5.11)) * to_radians);
    return pressure_hpa / 1010.0 * 283.0 / (273.0 + temperature_celsius) * arcminutes / 60.0;
}

}  // namespace orbical
