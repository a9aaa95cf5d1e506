// What the sky view draws over the camera's picture: the geostationary arc from horizon to
// horizon and the sun's path over a span of time. Pure, no I/O.
#pragma once

#include <vector>

namespace orbical {

// One orbital position (degrees east, in (-180, 180]) and where it stands from the site.
struct ArcPoint {
    double position;
    double azimuth;    // degrees from true north, eastward, in [0, 360)
    double elevation;  // degrees
};

// The orbital positions the site sees, from the one on its western horizon to the one on its
// eastern horizon, every step degrees of orbit, both ends included (their elevation is 0).
// None where the orbit stays under the horizon (beyond about 81 degrees of latitude).
std::vector<ArcPoint> geostationary_arc(double latitude, double longitude, double step);

// The same for given orbital positions, in their order.
std::vector<ArcPoint> arc_points(double latitude, double longitude,
                                 const std::vector<double>& positions);

// The sun as it is seen (refraction included) at one moment, seconds since 1970-01-01 UTC.
struct SunSample {
    double utc_seconds;
    double azimuth;    // degrees from true north, eastward
    double elevation;  // degrees, apparent
};

// The sun's place from start, every step seconds, count samples.
std::vector<SunSample> sun_path(double latitude, double longitude, double start, double step,
                                int count);

}  // namespace orbical
