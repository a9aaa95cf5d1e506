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

// Where the line through the bearing hardly depends on the hour (near the equator, a bearing
// near due east or west) the closed form loses the moment: there the day is scanned for the
// sun crossing the bearing, and each crossing refined by halving.
constexpr double degenerate_line = 0.02;
constexpr double scan_step = 600.0;  // seconds

double azimuth_off(double t, double latitude, double longitude, double azimuth) {
    return half_turn(sun_direction(sun_place(t), latitude, longitude).azimuth - azimuth);
}

std::vector<double> crossings_by_scan(double day_start, double latitude, double longitude,
                                      double azimuth) {
    std::vector<double> found;
    double t0 = day_start, off0 = azimuth_off(t0, latitude, longitude, azimuth);
    for (double t1 = day_start + scan_step; t1 <= day_start + day_seconds; t1 += scan_step) {
        const double off1 = azimuth_off(t1, latitude, longitude, azimuth);
        // A jump of half a turn is the sun passing the opposite bearing, not this one.
        if ((off0 <= 0.0) != (off1 <= 0.0) && std::abs(off1 - off0) < 90.0) {
            double low = t0, high = t1, off_low = off0;
            while (high - low > 0.5) {
                const double middle = (low + high) / 2;
                const double off = azimuth_off(middle, latitude, longitude, azimuth);
                if ((off <= 0.0) == (off_low <= 0.0))
                    low = middle, off_low = off;
                else
                    high = middle;
            }
            found.push_back((low + high) / 2);
        }
        t0 = t1;
        off0 = off1;
    }
    return found;
}

// How much the line through the bearing depends on the hour: 0 on the equator due east or
// west.
double line_slope(double latitude, double azimuth) {
    const double a = std::cos(azimuth * to_radians);
    const double b = std::sin(latitude * to_radians) * std::sin(azimuth * to_radians);
    return std::sqrt(a * a + b * b);
}

bool is_degenerate(double latitude, double azimuth) {
    return line_slope(latitude, azimuth) < degenerate_line;
}

// Whether the sun's declination that day lets it stand on the line through the bearing at
// all (a sin H + b cos H = c has a solution): one place of the sun instead of the rounds of
// the solve, for the days a search for the nearest dates passes over. The declination moves
// under half a degree in a day.
bool on_line_that_day(long day, double latitude, double azimuth) {
    constexpr double day_drift = 0.5;
    const double declination =
        sun_place((static_cast<double>(day) + 0.5) * day_seconds).declination;
    const double low = declination - day_drift, high = declination + day_drift;
    if (low <= 0.0 && high >= 0.0) return true;
    const double nearest_zero = std::min(std::abs(low), std::abs(high));
    const double c = std::tan(nearest_zero * to_radians) * std::cos(latitude * to_radians) *
                     std::abs(std::sin(azimuth * to_radians));
    return c <= line_slope(latitude, azimuth);
}

// The moments by the closed form, a few rounds each.
std::vector<double> crossings_solved(double day_start, double latitude, double longitude,
                                     double azimuth) {
    std::vector<double> found;
    for (int branch = 0; branch < 2; ++branch) {
        double t = day_start + day_seconds / 2;
        bool solved = true;
        // The declination and the hour angle change with the moment found: a few rounds
        // bring the moment to well under a second.
        for (int round = 0; round < 4 && solved; ++round) {
            const SunPlace place = sun_place(t);
            double hour = 0.0;
            solved = hour_angle_at(azimuth, latitude, place.declination, branch, hour);
            if (!solved) break;
            t += half_turn(hour - hour_angle(place, longitude)) / hour_angle_rate;
            // The moment on the site's day: the same hour angle a solar day off.
            if (t < day_start) t += day_seconds;
            if (t >= day_start + day_seconds) t -= day_seconds;
        }
        if (solved) found.push_back(t);
    }
    return found;
}

}  // namespace

double mean_solar_time(double utc_seconds, double longitude) {
    return utc_seconds + meridian(longitude) / hour_angle_rate;
}

std::vector<SunMoment> sun_at_azimuth(const CivilDate& date, double latitude, double longitude,
                                      double azimuth) {
    const double day_start =
        mean_solar_time(static_cast<double>(days_since_epoch(date)) * day_seconds, -longitude);
    const std::vector<double> crossings =
        is_degenerate(latitude, azimuth)
            ? crossings_by_scan(day_start, latitude, longitude, azimuth)
            : crossings_solved(day_start, latitude, longitude, azimuth);
    std::vector<SunMoment> moments;
    for (const double t : crossings) {
        // The line through the bearing also holds the opposite bearing; only the sun above
        // the horizon and at this bearing is kept.
        const SunDirection d = sun_direction(sun_place(t), latitude, longitude);
        if (d.altitude <= 0.0 || std::abs(half_turn(d.azimuth - azimuth)) > 0.05) continue;
        if (std::none_of(moments.begin(), moments.end(),
                         [t](const SunMoment& m) { return std::abs(m.utc_seconds - t) < 1.0; }))
            moments.push_back({t, d.altitude});
    }
    std::sort(moments.begin(), moments.end(),
              [](const SunMoment& a, const SunMoment& b) { return a.utc_seconds < b.utc_seconds; });
    return moments;
}

NearestSunDates nearest_sun_dates(const CivilDate& date, double latitude, double longitude,
                                  double azimuth) {
    // Five days at a time, then back a day at a time to the first day of the run: such days
    // come in runs of weeks. Near the equator a bearing close to due east or west holds the sun
    // for a day or two around an equinox only: there day by day.
    constexpr long half_year = 183, coarse_step = 5;
    constexpr double short_runs = 0.1;
    const long step = line_slope(latitude, azimuth) < short_runs ? 1 : coarse_step;
    const long day = days_since_epoch(date);
    const auto useful = [&](long d) {
        if (!on_line_that_day(d, latitude, azimuth)) return false;
        for (const SunMoment& m : sun_at_azimuth(date_from_days(d), latitude, longitude, azimuth))
            if (m.elevation <= highest_useful_sun) return true;
        return false;
    };
    const auto nearest = [&](long direction) -> std::optional<CivilDate> {
        for (long far = step; far < half_year + step; far += step) {
            const long probe = day + direction * std::min(far, half_year);
            if (!useful(probe)) continue;
            long near = probe;
            while (near - direction != day && useful(near - direction)) near -= direction;
            return date_from_days(near);
        }
        return std::nullopt;
    };
    return {nearest(-1), nearest(1)};
}

}  // namespace orbical
