#include "figures/sky_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "figures/civil_date.h"

namespace orbical {
namespace {

// Roddy, Satellite Communications, examples 3.1/3.2: satellite 90 W from 35 N 100 W.
TEST(SkyPaths, ArcPointsGiveTheLookAnglesOfEachPosition) {
    const auto points = arc_points(35.0, -100.0, {-90.0, 270.0});
    ASSERT_EQ(points.size(), 2u);
    for (const ArcPoint& p : points) {
        EXPECT_DOUBLE_EQ(p.position, -90.0);
        EXPECT_NEAR(p.azimuth, 162.9, 0.1);
        EXPECT_NEAR(p.elevation, 48.0, 0.1);
    }
}

// A site on the equator sees the orbit up to acos(Re / Rc) = 81.3 degrees of longitude away
// (the textbook's limit of visibility); every site sees its ends on the horizon, the western
// one west of south or north, the eastern one east, and none beyond 81.3 degrees of latitude.
TEST(SkyPaths, TheArcRunsFromHorizonToHorizon) {
    const auto equator = geostationary_arc(0.0, 10.0, 1.0);
    ASSERT_FALSE(equator.empty());
    EXPECT_NEAR(equator.front().position, 10.0 - 81.3, 0.05);
    EXPECT_NEAR(equator.back().position, 10.0 + 81.3, 0.05);
    struct Site {
        double latitude, longitude;
    };
    for (const Site s :
         {Site{0.0, 10.0}, Site{48.85, 2.35}, Site{-33.9, 18.4}, Site{60.0, 170.0}}) {
        const auto arc = geostationary_arc(s.latitude, s.longitude, 1.0);
        ASSERT_GE(arc.size(), 100u) << s.latitude;
        EXPECT_NEAR(arc.front().elevation, 0.0, 0.01) << s.latitude;
        EXPECT_NEAR(arc.back().elevation, 0.0, 0.01) << s.latitude;
        EXPECT_GT(arc.front().azimuth, 180.0) << s.latitude;
        EXPECT_LT(arc.back().azimuth, 180.0) << s.latitude;
        for (std::size_t i = 1; i + 1 < arc.size(); ++i) {
            EXPECT_GT(arc[i].elevation, 0.0) << s.latitude << " " << arc[i].position;
            EXPECT_LE(std::fmod(arc[i].position - arc[i - 1].position + 360.0, 360.0), 1.0 + 1e-9);
        }
    }
    EXPECT_TRUE(geostationary_arc(82.0, 0.0, 1.0).empty());
}

// NREL's solar position algorithm's reference example (TP-560-34302): 2003-10-17 12:30:30 at
// UTC-7, 39.742476 N, 105.1786 W: azimuth 194.34024, refracted zenith 50.11162 (at 820 hPa
// and 11 C; the path takes the mean atmosphere, a few hundredths of a degree more).
TEST(SkyPaths, TheSunsPathAgreesWithTheSolarPositionAlgorithm) {
    const double utc = static_cast<double>(days_since_epoch({2003, 10, 17})) * 86400.0 +
                       19 * 3600.0 + 30 * 60.0 + 30.0;
    const auto path = sun_path(39.742476, -105.1786, utc - 3600.0, 3600.0, 3);
    ASSERT_EQ(path.size(), 3u);
    EXPECT_DOUBLE_EQ(path[1].utc_seconds, utc);
    EXPECT_NEAR(path[1].azimuth, 194.34024, 0.02);
    EXPECT_NEAR(path[1].elevation, 90.0 - 50.11162, 0.05);
    // An hour earlier the sun stood east of there and higher: it passed the meridian at noon.
    EXPECT_LT(path[0].azimuth, 180.0);
    EXPECT_GT(path[0].elevation, path[1].elevation);
}

}  // namespace
}  // namespace orbical
