#include "figures/polar_mount.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "fixture_rows.h"

namespace orbical {
namespace {

std::string hex(const std::array<std::uint8_t, 5>& bytes) {
    std::string text;
    for (const std::uint8_t b : bytes) {
        char cell[4];
        std::snprintf(cell, sizeof cell, "%s%02X", text.empty() ? "" : " ", b);
        text += cell;
    }
    return text;
}

// The published table of declination offsets, to its two decimals.
TEST(PolarMount, GivesThePublishedDeclinationOffsets) {
    const struct {
        double latitude, offset;
    } published[] = {{15, 2.63}, {25, 4.24}, {35, 5.66}, {45, 6.83}, {55, 7.73}};
    for (const auto& p : published) {
        EXPECT_NEAR(polar_mount(p.latitude).declination_offset, p.offset, 0.005) << p.latitude;
        // The same mount mirrored in the south.
        EXPECT_NEAR(polar_mount(-p.latitude).declination_offset, p.offset, 0.005) << p.latitude;
    }
}

TEST(PolarMount, RaisesTheAxisTowardThePoleOfTheSitesHemisphere) {
    const PolarMount paris = polar_mount(48.85);
    EXPECT_DOUBLE_EQ(paris.axis_elevation, 48.85);
    EXPECT_TRUE(paris.axis_toward_north);
    // With the motor at 0 the dish meets the arc where it is highest: the look angles'
    // elevation due south, atan((cos lat - k) / sin lat) with k = 6378.14/42164.57: 33.9407.
    EXPECT_NEAR(paris.meridian_elevation, 33.9407, 0.0001);
    const PolarMount sydney = polar_mount(-33.87);
    EXPECT_DOUBLE_EQ(sydney.axis_elevation, 33.87);
    EXPECT_FALSE(sydney.axis_toward_north);
}

// The published motor angles from Paris, and the published command for 19.2 E.
TEST(MotorTurn, GivesThePublishedAnglesFromParis) {
    const struct {
        double satellite, angle;
        bool east;
    } published[] = {{19.2, 18.68, true}, {13.0, 11.82, true}, {-5.0, 8.16, false}};
    for (const auto& p : published) {
        const MotorTurn t = motor_turn(48.85, 2.35, p.satellite);
        EXPECT_NEAR(t.angle, p.angle, 0.005) << p.satellite;
        EXPECT_EQ(t.satellite_east, p.east) << p.satellite;
        EXPECT_EQ(t.motor_east, p.east) << p.satellite;
    }
    EXPECT_EQ(hex(motor_turn(48.85, 2.35, 19.2).goto_command), "E0 31 6E E1 2B");
}

// North and south of the equator, against the hour angle and the turn about the motor's own
// axis worked out by vectors beside the tests (tests/reference/last_degrees.mjs): in the
// south a satellite east of the site takes the motor's "west" sense.
TEST(MotorTurn, AgreesWithTheVectorsNorthAndSouth) {
    const auto rows = test::fixture_rows("motor.csv");
    ASSERT_EQ(rows.size(), 8u);
    for (const auto& row : rows) {
        const MotorTurn t = motor_turn(std::stod(row[1]), std::stod(row[2]), std::stod(row[3]));
        EXPECT_NEAR(t.angle, std::stod(row[4]), 1e-6) << row[0];
        EXPECT_EQ(t.motor_east ? "east" : "west", row[5]) << row[0];
        EXPECT_EQ(hex(t.goto_command), row[6]) << row[0];
        if (std::stod(row[1]) < 0) {
            EXPECT_NE(t.motor_east, t.satellite_east) << row[0];
        }
    }
}

// The command's low byte: sixteenths of a degree, each tenth by the published table.
TEST(MotorTurn, WritesTheAngleInSixteenthsToTheNearestTenth) {
    const struct {
        double angle;
        bool east;
        std::string command;
    } cases[] = {
        {0.0, true, "E0 31 6E E0 00"},   {0.1, true, "E0 31 6E E0 02"},
        {0.2, true, "E0 31 6E E0 03"},   {0.3, true, "E0 31 6E E0 05"},
        {0.4, true, "E0 31 6E E0 06"},   {0.5, true, "E0 31 6E E0 08"},
        {0.6, true, "E0 31 6E E0 0A"},   {0.7, true, "E0 31 6E E0 0B"},
        {0.8, true, "E0 31 6E E0 0D"},   {0.9, true, "E0 31 6E E0 0E"},
        {18.68, true, "E0 31 6E E1 2B"}, {8.16, false, "E0 31 6E D0 83"},
        {9.96, false, "E0 31 6E D0 A0"},  // up to a whole 10
        {75.04, true, "E0 31 6E E4 B0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hex(goto_angle_command(c.angle, c.east)), c.command) << c.angle;
}

}  // namespace
}  // namespace orbical
