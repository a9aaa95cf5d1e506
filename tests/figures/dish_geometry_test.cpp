#include "figures/dish_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "support/case_name.h"

namespace orbical {
namespace {

// Published worked examples (Roddy, Satellite Communications, 4th ed., examples 3.1, 3.2
// and 5.1), with the precision they are given to.
TEST(DishGeometry, GivesTheTextbookLookAnglesAndRange) {
    const DishGeometry g = dish_geometry(35, -100, -90);
    EXPECT_NEAR(g.azimuth, 162.9, 0.1);
    EXPECT_NEAR(g.elevation, 48.0, 0.1);
    EXPECT_NEAR(g.range_km, 37215, 10);
}

TEST(DishGeometry, GivesTheTextbookSkewByTheExactForm) {
    const DishGeometry g = dish_geometry(18, -73, -105);
    EXPECT_NEAR(g.skew, 58.64, 0.1);
    // The shortcut atan(sin dL / tan lat) gives 58.49: the exact form is not it.
    EXPECT_GT(g.skew, 58.55);
}

struct Case {
    std::string name;
    double latitude, longitude, satellite;
    double azimuth, elevation;  // expected, within 0.05
};
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Where the look angles' formula has no answer: the exact answers of the geometry. The
// elevation on the equator under the satellite is 90; 60 degrees of longitude away on the
// equator it is atan((cos 60 - R/r) / sin 60), with R/r = 6371/42164.
const Case general_cases[] = {
    {"equator under the satellite: overhead", 0, 10, 10, 180, 90},
    {"equator, satellite to the east: due east", 0, 10, 70, 90, 21.9432},
    {"equator, satellite to the west: due west", 0, 10, -50, 270, 21.9432},
    {"southern hemisphere on the meridian: due north", -30, 20, 20, 0, 55.0321},
    {"mirror of 35N 100W: the bearing 162.9 seen from the north", -35, -100, -90, 17.089, 47.969},
    {"mirror of 35N 80W", -35, -80, -90, 342.911, 47.969},
};

class GeneralForm : public ::testing::TestWithParam<Case> {};

TEST_P(GeneralForm, GivesTheSoundAnswer) {
    const Case& c = GetParam();
    const DishGeometry g = dish_geometry(c.latitude, c.longitude, c.satellite);
    EXPECT_NEAR(g.azimuth, c.azimuth, 0.05);
    EXPECT_NEAR(g.elevation, c.elevation, 0.05);
}

INSTANTIATE_TEST_SUITE_P(DishGeometry, GeneralForm, ::testing::ValuesIn(general_cases),
                         test::by_case_name);

// On the equator the site's vertical lies in the equatorial plane and the earth's axis is
// square to it: the LNB lies flat, whichever side the satellite is. Overhead there is no
// turn to make.
TEST(DishGeometry, GivesTheSkewOnTheEquator) {
    EXPECT_NEAR(std::abs(dish_geometry(0, 10, 70).skew), 90.0, 1e-6);
    EXPECT_NEAR(std::abs(dish_geometry(0, 10, -50).skew), 90.0, 1e-6);
    EXPECT_EQ(dish_geometry(0, 10, 10).skew, 0.0);
    EXPECT_NEAR(dish_geometry(-20, 10, 10).skew, 0.0, 1e-9);
}

// North of the equator the formula and the general form are the same geometry.
TEST(DishGeometry, FormulaAndGeneralFormAgreeInTheNorth) {
    for (const double latitude : {0.001, 5.0, 35.0, 48.85, 75.0, 89.0})
        for (const double satellite : {-80.0, -19.0, 0.0, 2.35, 19.2, 60.0}) {
            const DishGeometry a = dish_geometry(latitude, 2.35, satellite);
            const DishGeometry b = dish_geometry_from_vectors(latitude, 2.35, satellite);
            EXPECT_NEAR(a.azimuth, b.azimuth, 1e-6) << latitude << " " << satellite;
            EXPECT_NEAR(a.elevation, b.elevation, 1e-6) << latitude << " " << satellite;
        }
}

}  // namespace
}  // namespace orbical
