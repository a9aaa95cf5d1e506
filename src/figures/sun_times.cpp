#include "figures/sun_times.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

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

// The declination the day's search starts from: the sun's at noon UTC, the same for every
// site. A batch asks for the same days over and over, so the last few hundred are kept.
double noon_declination(long day) {
    struct Kept {
        long day;
        double declination;
    };
    constexpr std::size_t kept_days = 1024;
    thread_local std::array<Kept, kept_days> kept = [] {
        std::array<Kept, kept_days> empty{};
        for (Kept& k : empty) k.day = std::numeric_limits<long>::min();
        return empty;
    }();
    Kept& k = kept[static_cast<std::size_t>(day) % kept_days];
    if (k.day != day)
        k = {day, sun_place((static_cast<double>(day) + 0.5) * day_seconds).declination};
    return k.declination;
}

// The sun's declination moves under half a degree between noon UTC and any moment of a
// site's day.
constexpr double day_drift = 0.5;

// Whether the sun's declination that day lets it stand on the line through the bearing at
// all (a sin H + b cos H = c has a solution): one place of the sun instead of the rounds of
// the solve, for the days a search for the nearest dates passes over.
bool on_line_that_day(double declination, double latitude, double azimuth) {
    const double low = declination - day_drift, high = declination + day_drift;
    if (low <= 0.0 && high >= 0.0) return true;
    const double nearest_zero = std::min(std::abs(low), std::abs(high));
    const double c = std::tan(nearest_zero * to_radians) * std::cos(latitude * to_radians) *
                     std::abs(std::sin(azimuth * to_radians));
    return c <= line_slope(latitude, azimuth);
}

// The declinations a sun can have while it stands within the bearing's tolerance, between
// just under the horizon and just over the highest useful sun: sin dec = sin(lat) sin h +
// cos(lat) cos h cos A over that box of heights and bearings. A day whose declinations all
// lie outside holds no useful moment; the box is widened so that rounding never excludes one.
struct UsefulDeclinations {
    double low, high;
};

UsefulDeclinations useful_declinations(double latitude, double azimuth) {
    constexpr double bearing_margin = 0.06, lowest = -0.05, highest = highest_useful_sun + 0.05;
    const double phi = latitude * to_radians;
    // cos A over the bearings A ± margin: at an end, or 1 or -1 where the range holds north
    // or south.
    const double a = in_circle(azimuth);
    double cos_low = std::min(std::cos((a - bearing_margin) * to_radians),
                              std::cos((a + bearing_margin) * to_radians));
    double cos_high = std::max(std::cos((a - bearing_margin) * to_radians),
                               std::cos((a + bearing_margin) * to_radians));
    if (a < bearing_margin || a > 360.0 - bearing_margin) cos_high = 1.0;
    if (std::abs(a - 180.0) < bearing_margin) cos_low = -1.0;
    double low = 1.0, high = -1.0;
    for (const double c : {cos_low, cos_high}) {
        // sin(lat) sin h + cos(lat) c cos h over the heights: at an end or where it turns.
        const auto f = [&](double h) {
            return std::sin(phi) * std::sin(h) + std::cos(phi) * c * std::cos(h);
        };
        // The height where it turns, brought within a quarter turn of the horizon.
        double turn = std::atan2(std::sin(phi), std::cos(phi) * c);
        if (turn > std::numbers::pi / 2) turn -= std::numbers::pi;
        if (turn < -std::numbers::pi / 2) turn += std::numbers::pi;
        for (const double h : {lowest * to_radians, highest * to_radians, turn}) {
            if (h < lowest * to_radians || h > highest * to_radians) continue;
            low = std::min(low, f(h));
            high = std::max(high, f(h));
        }
    }
    constexpr double slack = 1e-9;
    return {std::asin(std::max(-1.0, low - slack)) * to_degrees,
            std::asin(std::min(1.0, high + slack)) * to_degrees};
}

// The moment of one branch by the closed form, a few rounds; none where the sun's
// declination keeps it off the line.
std::optional<double> crossing_solved(double day_start, double latitude, double longitude,
                                      double azimuth, int branch) {
    double t = day_start + day_seconds / 2;
    // The declination and the hour angle change with the moment found: a few rounds bring
    // the moment to well under a second.
    for (int round = 0; round < 4; ++round) {
        const SunPlace place = sun_place(t);
        double hour = 0.0;
        if (!hour_angle_at(azimuth, latitude, place.declination, branch, hour)) return std::nullopt;
        t += half_turn(hour - hour_angle(place, longitude)) / hour_angle_rate;
        // The moment on the site's day: the same hour angle a solar day off.
        if (t < day_start) t += day_seconds;
        if (t >= day_start + day_seconds) t -= day_seconds;
    }
    return t;
}

double site_day_start(const CivilDate& date, double longitude) {
    return mean_solar_time(static_cast<double>(days_since_epoch(date)) * day_seconds, -longitude);
}

// The line through the bearing also holds the opposite bearing; only the sun above the
// horizon and at this bearing is a moment.
std::optional<SunMoment> moment_at(double t, double latitude, double longitude, double azimuth) {
    const SunDirection d = sun_direction(sun_place(t), latitude, longitude);
    if (d.altitude <= 0.0 || std::abs(half_turn(d.azimuth - azimuth)) > 0.05) return std::nullopt;
    return SunMoment{t, d.altitude};
}

}  // namespace

double mean_solar_time(double utc_seconds, double longitude) {
    return utc_seconds + meridian(longitude) / hour_angle_rate;
}

std::vector<SunMoment> sun_at_azimuth(const CivilDate& date, double latitude, double longitude,
                                      double azimuth) {
    const double day_start = site_day_start(date, longitude);
    std::vector<double> crossings;
    if (is_degenerate(latitude, azimuth)) {
        crossings = crossings_by_scan(day_start, latitude, longitude, azimuth);
    } else {
        for (int branch = 0; branch < 2; ++branch)
            if (const auto t = crossing_solved(day_start, latitude, longitude, azimuth, branch))
                crossings.push_back(*t);
    }
    std::vector<SunMoment> moments;
    for (const double t : crossings) {
        const std::optional<SunMoment> m = moment_at(t, latitude, longitude, azimuth);
        if (m && std::none_of(moments.begin(), moments.end(), [t](const SunMoment& kept) {
                return std::abs(kept.utc_seconds - t) < 1.0;
            }))
            moments.push_back(*m);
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
    const UsefulDeclinations possible = useful_declinations(latitude, azimuth);
    const auto useful = [&](long d) {
        const double declination = noon_declination(d);
        if (declination + day_drift < possible.low || declination - day_drift > possible.high ||
            !on_line_that_day(declination, latitude, azimuth))
            return false;
        if (is_degenerate(latitude, azimuth)) {
            for (const SunMoment& m :
                 sun_at_azimuth(date_from_days(d), latitude, longitude, azimuth))
                if (m.elevation <= highest_useful_sun) return true;
            return false;
        }
        // One branch's moment is enough: the other is solved only when it is not.
        const double day_start = site_day_start(date_from_days(d), longitude);
        for (int branch = 0; branch < 2; ++branch) {
            const auto t = crossing_solved(day_start, latitude, longitude, azimuth, branch);
            if (!t) continue;
            const std::optional<SunMoment> m = moment_at(*t, latitude, longitude, azimuth);
            if (m && m->elevation <= highest_useful_sun) return true;
        }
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
