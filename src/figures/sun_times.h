// When the sun stands at the dish's bearing: the moments of a day at which the sun's
// azimuth is a given one, with the sun above the horizon, so that a shadow can set the
// bearing without a compass. Pure, no I/O.
#pragma once

#include <optional>
#include <vector>

#include "figures/civil_date.h"

namespace orbical {

// Above this elevation (degrees) the sun's shadow is too short to set a bearing by.
inline constexpr double highest_useful_sun = 75.0;

struct SunMoment {
    double utc_seconds;  // since 1970-01-01 0 h UTC
    double elevation;    // the sun's, degrees, geometric
};

// The site's day on that date by its mean solar time (UTC shifted by the longitude, an hour
// for 15 degrees east), and the moments in it, in order; none when the sun stands at that
// bearing only at night or never.
std::vector<SunMoment> sun_at_azimuth(const CivilDate& date, double latitude, double longitude,
                                      double azimuth);

// For a day without such a moment, the nearest days before and after that have one a
// shadow can use (the sun at most highest_useful_sun high), within half a year each way.
struct NearestSunDates {
    std::optional<CivilDate> before, after;
};
NearestSunDates nearest_sun_dates(const CivilDate& date, double latitude, double longitude,
                                  double azimuth);

// The site's mean solar time for a UTC moment, in the same count of seconds.
double mean_solar_time(double utc_seconds, double longitude);

}  // namespace orbical
