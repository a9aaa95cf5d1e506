/*
 * Works out a polar mount's fixed settings from the latitude alone, and the motor's turn to one
 * satellite, which is also packed into the positioner's five bytes. Trigonometry runs in radians;
 * the stored angles are in degrees.
 */
#include "figures/polar_mount.h"

#include <cmath>

#include "figures/angles.h"

namespace orbical {

namespace {

// The tenths of a degree as the command's low nibble gives them (a sixteenth is 0.0625).
constexpr std::array<std::uint8_t, 10> tenths_nibble = {0x00, 0x02, 0x03, 0x05, 0x06,
                                                        0x08, 0x0A, 0x0B, 0x0D, 0x0E};

}  // namespace

std::array<std::uint8_t, 5> goto_angle_command(double angle, bool east) {
    // 35.26 rounds to 353 tenths: 35 goes in as hex 23, the remainder 3 picks nibble 5, and with
    // east the last two bytes are E2 35.
    const long tenths = std::lround(std::abs(angle) * 10.0);
    const auto word = static_cast<unsigned>((east ? 0xE000 : 0xD000) | (tenths / 10) << 4 |
                                            tenths_nibble[static_cast<std::size_t>(tenths % 10)]);
    return {0xE0, 0x31, 0x6E, static_cast<std::uint8_t>(word >> 8),
            static_cast<std::uint8_t>(word & 0xFF)};
}

PolarMount polar_mount(double latitude) {
    const double phi = std::abs(latitude) * to_radians;
    PolarMount m{};
    m.axis_elevation = std::abs(latitude);
    m.axis_toward_north = latitude >= 0.0;
    m.declination_offset =
        std::atan(motor_earth_radius_km * std::sin(phi) /
                  (motor_orbit_radius_km - motor_earth_radius_km * std::cos(phi))) *
        to_degrees;
    // At latitude 45 the offset is about 6.83, which leaves 38.17.
    m.meridian_elevation = 90.0 - m.axis_elevation - m.declination_offset;
    return m;
}

MotorTurn motor_turn(double latitude, double longitude, double satellite) {
    const double difference = half_turn(satellite - longitude) * to_radians;
    // atan2 keeps angles past 90 degrees, where the second argument turns negative; a plain atan
    // would fold them back.
    const double theta = std::atan2(motor_orbit_radius_km * std::sin(difference),
                                    motor_orbit_radius_km * std::cos(difference) -
                                        motor_earth_radius_km * std::cos(latitude * to_radians)) *
                         to_degrees;
    MotorTurn t{};
    t.angle = std::abs(theta);
    t.satellite_east = theta >= 0.0;
    t.motor_east = latitude >= 0.0 ? t.satellite_east : !t.satellite_east;
    t.goto_command = goto_angle_command(t.angle, t.motor_east);
    return t;
}

}  // namespace orbical
