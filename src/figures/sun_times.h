// When the sun stands at the dish's bearing: the moments of a day at which the sun's
// azimuth is a given one, with the sun above the horizon, so that a shadow can set the
// bearing without a compass. Pure, no I/O.
#pragma once

#include <vector>

#include "figures/civil_date.h"

namespace orbical {

// The site's day on that date by its mean solar time (UTC shifted by the longitude, an hour
// for 15 degrees east), and the moments in it, as seconds since 1970-01-01 0 h UTC, in
// order; none when the sun stands at that bearing only at night or never.
std::vector<double> sun_at_azimuth(const CivilDate& date, double latitude, double longitude,
                                   double azimuth);

// The site's mean solar time for a UTC moment, in the same count of seconds.
double mean_solar_time(double utc_seconds, double longitude);

}  // namespace orbical
