/*
 * Compares the computed bearing and elevation of a satellite, seen from a site on the ground, with
 * a table of expected results. The rows give their input angles in radians, and one parameterized
 * test checks both the unrounded values and the whole numbers that go with them. Some rows sit
 * right on a rounding boundary, so they depend on the exact single-precision inputs. Two plain
 * tests cover a site on the equator and the constants.
 */
#include "figures/look_angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "support/case_name.h"

namespace orbical {
namespace {

// Degrees to radians as the program stores them.
float radians(float degrees) {
    // The division uses the program's own constant in single precision; a more exact 180/pi could
    // move a boundary row's latitude or longitude by a unit in the last place.
    return degrees / degrees_per_radian;
}

struct Case {
    std::string name;
    float latitude, longitude, orbit;  // radians
    float bearing;                     // the unrounded azimuth as stored
    double bearing_within;             // 0: exactly
    // The bearing rounded with halves going up, so 162.5 gives 163. The side and the offset agree
    // with this whole number: 180 - 163 = 17, east of south.
    float azimuth;
    SouthSide side;
    float offset;
    float elevation;
    double elevation_within;
    // True under 1 degree, not under 0: an elevation of 0.066 counts as below the horizon, exactly
    // 1 does not.
    bool below;
    float shown;
};

constexpr auto east = SouthSide::east_of_south;
constexpr auto west = SouthSide::west_of_south;
constexpr auto south = SouthSide::due_south;

// The boundary cases below were found by stepping the orbital position one unit in the
// last place at a time: their bearing or elevation lies within half a unit of a boundary,
// so that only the single-precision store puts it on the boundary.
const Case cases[] = {
    {"worked example, 6E 48N, satellite 3", radians(48), radians(6), radians(19.2f), 162.48f, 0.005,
     162, east, 18, 33.41f, 0.005, false, 33},
    {"site on the satellite's meridian", radians(48), radians(19.2f), radians(19.2f), 180, 0, 180,
     south, 0, 34.88f, 0.005, false, 35},
    {"satellite at 60E", radians(48), radians(6), radians(60), 118.37f, 0.005, 118, east, 62,
     14.76f, 0.005, false, 15},
    {"satellite at 19W", radians(48), radians(6), radians(-19), 212.11f, 0.005, 212, west, 32,
     29.80f, 0.005, false, 30},
    {"small positive elevation at 75N", radians(75), radians(6), radians(60), 125.06f, 0.005, 125,
     east, 55, 0.066f, 0.001, true, 0},
    {"satellite 126 degrees away", radians(48), radians(6), radians(-120), 118.37f, 0.005, 118,
     east, 62, -30.63f, 0.005, true, -31},
    {"bearing 179.4999996 stored as 179.5", radians(48), radians(6), 0x1.c77edep-4f, 179.5f, 0, 180,
     south, 0, 34.88f, 0.005, false, 35},
    {"bearing 180.4999998 stored as 180.5", radians(48), radians(6), 0x1.925e58p-4f, 180.5f, 0, 181,
     west, 1, 34.88f, 0.005, false, 35},
    {"a half degree of bearing rounds up", radians(48), radians(6), 0x1.56ead2p-2f, 162.5f, 0, 163,
     east, 17, 33.41f, 0.005, false, 33},
    // With 0.151, the rounded ratio of the radii that the explanations screen shows, this
    // elevation would be 0.9998, below the horizon.
    {"elevation 0.9999999975 stored as 1", 0x1.aceefcp-1f, radians(6), -0x1.3643fap+0f, 259.08f,
     0.005, 259, west, 79, 1.0f, 0, false, 1},
    {"equator, satellite to the east", 0, radians(6), radians(19.2f), 90, 0.0001, 90, east, 90,
     74.49f, 0.005, false, 74},
    {"equator, satellite to the west", 0, radians(6), radians(-19), 270, 0.0001, 270, west, 90,
     60.77f, 0.005, false, 61},
    {"equator, under the satellite", 0, radians(19.2f), radians(19.2f), 180, 0, 180, south, 0, 90,
     0.0001, false, 90},
    {"equator typed as -0, satellite to the east", -0.0f, radians(6), radians(19.2f), 90, 0.0001,
     90, east, 90, 74.49f, 0.005, false, 74},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case for
// a failure to print the row's name.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class LookAngleCases : public ::testing::TestWithParam<Case> {};

TEST_P(LookAngleCases, GiveTheBearingTheSideOfSouthAndTheElevation) {
    const Case& c = GetParam();
    const LookAngles a = compute_look_angles(c.latitude, c.longitude, c.orbit);
    // Site minus satellite, so a satellite further east gives a negative value: 6 - 19.2 = -13.2
    // degrees, held in radians.
    EXPECT_EQ(a.longitude_difference, c.longitude - c.orbit);
    EXPECT_NEAR(a.unrounded_azimuth, c.bearing, c.bearing_within);
    EXPECT_EQ(a.azimuth, c.azimuth);
    EXPECT_EQ(a.side, c.side);
    EXPECT_EQ(a.offset_from_south, c.offset);
    EXPECT_NEAR(a.elevation, c.elevation, c.elevation_within);
    EXPECT_EQ(a.below_horizon, c.below);
    EXPECT_EQ(a.shown_elevation, c.shown);
}

INSTANTIATE_TEST_SUITE_P(LookAngles, LookAngleCases, ::testing::ValuesIn(cases),
                         test::by_case_name);

TEST(LookAngles, NeverGiveANaNOnTheEquator) {
    for (const float orbit : {-3.0f, -1.0f, -0.0f, 0.0f, 1.0f, 3.0f}) {
        // An orbit of 0 or -0 is straight overhead, while 3 radians, about 172 degrees, is almost
        // behind the earth.
        const LookAngles a = compute_look_angles(0, 0, orbit);
        EXPECT_FALSE(std::isnan(a.azimuth)) << orbit;
        EXPECT_FALSE(std::isnan(a.elevation)) << orbit;
        EXPECT_GE(a.azimuth, 90) << orbit;
        EXPECT_LE(a.azimuth, 270) << orbit;
    }
}

TEST(LookAngles, ConstantsAreTheSinglePrecisionValues) {
    EXPECT_EQ(degrees_per_radian, 57.29579f);
    EXPECT_NE(degrees_per_radian, static_cast<float>(180.0 / 3.14159265358979323846));
    // With the altitude below, the ratio of the radii is 6371 / (6371 + 35822), about 0.150997,
    // which rounds to the 0.151 mentioned in the table.
    EXPECT_EQ(earth_radius, 6371.0f);
    EXPECT_EQ(orbit_altitude, 35822.0f);
}

}  // namespace
}  // namespace orbical
