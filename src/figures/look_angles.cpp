#include "figures/look_angles.h"

#include <cmath>
#include <limits>

namespace orbical {

namespace {

float whole_degrees(float degrees) {
    return static_cast<float>(std::floor(double{degrees} + 0.5));
}

// tan(D) / sin(LA). On the equator the quotient has no finite value: its limit from the
// north is an infinity with the sign of tan(D), and 0 on the satellite's meridian, so the
// arctangent that follows gives due east, due west or due south instead of a NaN.
double bearing_quotient(double difference, double latitude) {
    const double tangent = std::tan(difference);
    const double sine = std::sin(latitude);
    if (sine != 0.0) return tangent / sine;
    if (tangent == 0.0) return 0.0;
    return std::copysign(std::numeric_limits<double>::infinity(), tangent);
}

}  // namespace

LookAngles compute_look_angles(float site_latitude, float site_longitude, float orbit_position) {
    const double to_degrees = degrees_per_radian;
    const double latitude = site_latitude;

    LookAngles a{};
    a.longitude_difference = static_cast<float>(double{site_longitude} - double{orbit_position});
    const double difference = a.longitude_difference;

    a.unrounded_azimuth =
        static_cast<float>(std::atan(bearing_quotient(difference, latitude)) * to_degrees + 180.0);
    a.azimuth = whole_degrees(a.unrounded_azimuth);
    if (a.azimuth == 180.0f) {
        a.side = SouthSide::due_south;
        a.offset_from_south = 0.0f;
    } else if (a.azimuth < 180.0f) {
        a.side = SouthSide::east_of_south;
        a.offset_from_south = 180.0f - a.azimuth;
    } else {
        a.side = SouthSide::west_of_south;
        a.offset_from_south = a.azimuth - 180.0f;
    }

    // k is the earth's radius over the orbit's radius. The root is zero only on the equator
    // under the satellite, where the quotient's infinity gives an elevation of 90.
    const double k = double{earth_radius} / (double{earth_radius} + double{orbit_altitude});
    const double cos_latitude = std::cos(latitude);
    const double cos_difference = std::cos(difference);
    const double numerator = cos_latitude * cos_difference - k;
    const double root =
        std::sqrt(1.0 - cos_latitude * cos_latitude * cos_difference * cos_difference);
    a.elevation = static_cast<float>(std::atan(numerator / root) * to_degrees);
    a.below_horizon = a.elevation < 1.0f;
    a.shown_elevation = whole_degrees(a.elevation);
    return a;
}

}  // namespace orbical
