/*
 * Turns both directions into unit vectors and projects the second on axes built around the first;
 * the azimuth and elevation differences come straight from the angles.
 */
#include "figures/sky_offset.h"

#include <algorithm>
#include <cmath>

#include "figures/angles.h"

namespace orbical {

namespace {

// East, north, up.
struct Vector {
    double e, n, u;
};
double dot(Vector a, Vector b) {
    return a.e * b.e + a.n * b.n + a.u * b.u;
}

Vector unit(SkyDirection d) {
    const double az = d.azimuth * to_radians, el = d.elevation * to_radians;
    return {std::sin(az) * std::cos(el), std::cos(az) * std::cos(el), std::sin(el)};
}

}  // namespace

SkyOffset sky_offset(SkyDirection reference, SkyDirection other) {
    const Vector forward = unit(reference), seen = unit(other);
    const double az = reference.azimuth * to_radians, el = reference.elevation * to_radians;
    // The reference's right hand on its horizon, and its own up across the line of sight.
    const Vector right{std::cos(az), -std::sin(az), 0.0};
    // Perpendicular to both forward and right, so the three axes split the seen vector without
    // overlap.
    const Vector up{-std::sin(az) * std::sin(el), -std::cos(az) * std::sin(el), std::cos(el)};
    SkyOffset o{};
    // From 350 to 10 the raw difference is -340, wrapped to 20.
    o.azimuth = half_turn(other.azimuth - reference.azimuth);
    o.elevation = other.elevation - reference.elevation;
    // Rounding can push the dot product just past 1, where acos would return NaN.
    o.separation = std::acos(std::clamp(dot(forward, seen), -1.0, 1.0)) * to_degrees;
    o.right = std::atan2(dot(seen, right), dot(seen, forward)) * to_degrees;
    o.up = std::asin(std::clamp(dot(seen, up), -1.0, 1.0)) * to_degrees;
    return o;
}

}  // namespace orbical
