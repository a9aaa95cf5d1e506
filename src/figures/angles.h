// Degrees and radians in double precision, and angles brought into one turn. Pure.
#pragma once

#include <cmath>
#include <numbers>

namespace orbical {

inline constexpr double to_radians = std::numbers::pi / 180.0;
inline constexpr double to_degrees = 180.0 / std::numbers::pi;

// In [0, 360).
inline double in_circle(double degrees) {
    // The sidereal time runs to millions of degrees, where fmod is slow. Below 2^40 the turns
    // are counted and taken off exactly (the remainder is representable and fma rounds once),
    // which is fmod's result bit for bit.
    if (degrees >= 0.0 && degrees < 0x1p40) {
        const double turns = std::floor(degrees / 360.0);
        double r = std::fma(-turns, 360.0, degrees);
        if (r < 0.0) r += 360.0;
        if (r >= 360.0) r -= 360.0;
        return r;
    }
    const double d = std::fmod(degrees, 360.0);
    const double turned = d < 0.0 ? d + 360.0 : d;
    // A hair below 0 comes out as 360 once 360 is added.
    return turned >= 360.0 ? 0.0 : turned;
}

// In (-180, 180]: the signed difference between two bearings.
inline double half_turn(double degrees) {
    const double d = in_circle(degrees);
    return d > 180.0 ? d - 360.0 : d;
}

// The same meridian in [-180, 180): 370 is 10, and the site's day is that of 10 degrees east.
inline double meridian(double longitude) {
    return in_circle(longitude + 180.0) - 180.0;
}

}  // namespace orbical
