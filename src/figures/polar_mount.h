// A motorised dish on a polar mount: the mount's axis and declination offset for the site's
// latitude, and the motor's angle to a satellite with the positioner's "goto angle" command.
// Pure.
#pragma once

#include <array>
#include <cstdint>

namespace orbical {

// The earth's equatorial radius and the geostationary orbit's, as the motors' published
// tables take them.
constexpr double motor_earth_radius_km = 6378.14;
constexpr double motor_orbit_radius_km = 42164.57;

struct PolarMount {
    // The motor's axis is parallel to the earth's: it rises at the latitude's angle toward
    // the pole of the site's hemisphere, north from latitude 0 up, south below it.
    double axis_elevation;  // degrees, 0 to 90 (some scales read 90 minus it)
    bool axis_toward_north;
    // The dish tilted down from the axis's perpendicular toward the arc, which is seen below
    // the celestial equator: atan(Re sin|lat| / (Rc - Re cos lat)).
    double declination_offset;
    // Where the dish points with the motor at 0: due south (north in the south) at
    // 90 - |lat| - the offset, the arc's highest point.
    double meridian_elevation;
};

PolarMount polar_mount(double latitude);

struct MotorTurn {
    double angle;         // degrees from the meridian, 0 or more
    bool satellite_east;  // the satellite east of the site's meridian (or on it)
    // The motor's own sense, as its commands name it. A motor is built for the north, where
    // its "east" turns the dish east; mounted in the south it hangs the other way round on
    // an axis that points south, and the same turn moves the dish west: there a satellite to
    // the east needs the "west" sense, and the other way round.
    bool motor_east;
    // E0 31 6E HH LL: the angle to a tenth, in sixteenths, the sense in the high nibble (E
    // east, D west).
    std::array<std::uint8_t, 5> goto_command;
};

// theta = atan(Rc sin dL / (Rc cos dL - Re cos lat)), dL the satellite's position minus the
// site's longitude: the hour angle of the direction to the satellite.
MotorTurn motor_turn(double latitude, double longitude, double satellite);

// The positioner's "goto angle" for an angle in degrees (to the nearest tenth, below 256) in
// the motor's own sense.
std::array<std::uint8_t, 5> goto_angle_command(double angle, bool east);

}  // namespace orbical
