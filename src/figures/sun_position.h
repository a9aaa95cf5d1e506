// Where the sun stands: its apparent place (the low-precision solar coordinates of the
// astronomical almanac's kind, to about 0.01 degree) and its direction from a site. Pure,
// no I/O.
#pragma once

namespace orbical {

// Times are seconds since 1970-01-01 0 h UTC.
struct SunPlace {
    double right_ascension;  // degrees
    double declination;      // degrees
    double sidereal_time;    // Greenwich apparent sidereal time, degrees
};

SunPlace sun_place(double utc_seconds);

struct SunDirection {
    double azimuth;   // degrees from true north, eastward, in [0, 360)
    double altitude;  // degrees, geometric (no refraction), from the site's position
};

// The topocentric direction of the sun from a site (degrees, east and north positive).
SunDirection sun_direction(const SunPlace& place, double latitude, double longitude);

// The refraction that lifts a body at a geometric altitude, in degrees, for a pressure in
// hPa and a temperature in degrees Celsius (the almanac's mean atmosphere: 1010 hPa, 10 C).
double atmospheric_refraction(double altitude, double pressure_hpa = 1010.0,
                              double temperature_celsius = 10.0);

}  // namespace orbical
