// How one direction in the sky lies from another, as a person behind the dish sees it. Pure.
#pragma once

namespace orbical {

struct SkyDirection {
    double azimuth;    // degrees from true north, eastward
    double elevation;  // degrees above the horizon
};

struct SkyOffset {
    double azimuth;     // the other's azimuth minus the reference's, (-180, 180]: what the
                        // azimuth clamp turns; positive to the right
    double elevation;   // the other's elevation minus the reference's; positive higher
    double separation;  // the angle between the two directions, 0 to 180
    // The other direction across the reference's line of sight, in degrees: to the right of
    // it and above it, as seen facing the reference (on the reference's own horizon and
    // vertical; at small angles the separation's two parts).
    double right, up;
};

SkyOffset sky_offset(SkyDirection reference, SkyDirection other);

}  // namespace orbical
