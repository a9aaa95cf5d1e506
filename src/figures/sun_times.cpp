#include "figures/sun_times.h"

#include <algorithm>
#include <cmath>

#include "figures/angles.h"
#include "figures/sun_position.h"

namespace orbical {

namespace {

constexpr double day_seconds = 86400.0;
// The hour angle's rate, degrees a second: a turn in a solar day.
constexpr double hour_angle_rate = 360.0 / day_seconds;

double hour_angle(const SunPlace& place, double longitude) {
    return place.sidereal_time + longitude - place.right_ascension;
}

// Where the sun at that declination stands at the bearing: -sin H cos A + sin(lat) sin A cos H
// = tan(dec) cos(lat) sin A, so a sin H + b cos H = c, with two branches. False when the
// sun never stands on that line (or the line is undefined, on the equator due east or west).
bool hour_angle_at(double azimuth, double latitude, double declination, int branch, double& hour) {
    const double a = -std::cos(azimuth * to_radians);
    const double b = std::sin(latitude * to_radians) * std::sin(azimuth * to_radians);
    const double c = std::tan(declination * to_radians) * std::cos(latitude * to_radians) *
                     std::sin(azimuth * to_radians);
    const double r = std::sqrt(a * a + b * b);
    if (r < 1e-12 || std::abs(c) > r) return false;
    const double angle = std::asin(c / r) * to_degrees;
    const double phase = std::atan2(b, a) * to_degrees;
    hour = (branch == 0 ? angle : 180.0 - angle) - phase;
    return true;
}

}  // namespace

double mean_solar_time(double utc_seconds, double longitude) {
    return utc_seconds + meridian(longitude) / hour_angle_rate;
}

std::vector<double> sun_at_azimuth(const CivilDate& date, double latitude, double longitude,
                                   double azimuth) {
    const double day_start =
        mean_solar_time(static_cast<double>(days_since_epoch(date)) * day_seconds, -longitude);
    std::vector<double> moments;
    for (int branch = 0; branch < 2; ++branch) {
        double t = day_start + day_seconds / 2;
        bool found = true;
        // The declination and the hour angle change with the moment found: a few rounds
        // bring the moment to well under a second.
        for (int round = 0; round < 4 && found; ++round) {
            const SunPlace place = sun_place(t);
            double hour = 0.0;
            found = hour_angle_at(azimuth, latitude, place.declination, branch, hour);
            if (!found) break;
            t += half_turn(hour - hour_angle(place, longitude)) / hour_angle_rate;
            // The moment on the site's day: the same hour angle a solar day off.
            if (t < day_start) t += day_seconds;
            if (t >= day_start + day_seconds) t -= day_seconds;
        }
        if (!found) continue;
        // The line through the bearing also holds the opposite bearing; only the sun above
        // the horizon and at this bearing is kept.
        const SunDirection d = sun_direction(sun_place(t), latitude, longitude);
        if (d.altitude <= 0.0 || std::abs(half_turn(d.azimuth - azimuth)) > 0.05) continue;
        if (std::none_of(moments.begin(), moments.end(),
                         [t](double m) { return std::abs(m - t) < 1.0; }))
            moments.push_back(t);
    }
    std::sort(moments.begin(), moments.end());
    return moments;
}

}  // namespace orbical
