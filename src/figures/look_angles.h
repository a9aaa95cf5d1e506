// Where to point the dish: the bearing and the elevation of a geostationary satellite seen
// from the antenna site. Pure, no I/O.
#pragma once

namespace orbical {

// The program's constants, in single precision as it has always stored them. The screens
// convert typed degrees to radians with degrees_per_radian, which is not the single-precision
// 180/pi; earth_radius + orbit_altitude is the orbit's radius the look angles take, 29 km
// above the geostationary orbit's true radius.
constexpr float degrees_per_radian = 57.29579f;
constexpr float earth_radius = 6371.0f;     // km
constexpr float orbit_altitude = 35822.0f;  // km, above the earth's surface

enum class SouthSide { due_south, east_of_south, west_of_south };

struct LookAngles {
    float longitude_difference;  // radians: site longitude minus orbital position
    float unrounded_azimuth;     // degrees, as stored before the rounding
    float azimuth;               // whole degrees, 180 = due south, between 90 and 270
    SouthSide side;
    float offset_from_south;  // whole degrees; 0 when due south
    float elevation;          // degrees, not rounded
    bool below_horizon;       // elevation less than 1 degree
    float shown_elevation;    // whole degrees
};

// Angles in radians, east positive, site latitude 0 or more. Every formula is evaluated in
// double precision; only the stored values are single precision. On the equator the
// bearing is the limit of the formula as the latitude goes to 0: due east (90) for a
// satellite east of the site, due west (270) west of it, due south on its meridian, where
// the elevation is 90.
LookAngles compute_look_angles(float site_latitude, float site_longitude, float orbit_position);

}  // namespace orbical
