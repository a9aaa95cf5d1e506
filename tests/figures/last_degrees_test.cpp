#include "figures/last_degrees.h"

#include <gtest/gtest.h>

namespace orbical {
namespace {

// Paris toward Astra 19.2 E with a 60 cm dish, a motor and a second LNB for Hot Bird: each
// part answers for the same site and satellite.
TEST(LastDegrees, GathersEveryFigureForOneSiteAndSatellite) {
    LastDegreesQuery q;
    q.latitude = 48.85;
    q.longitude = 2.35;
    q.satellite = 19.2;
    q.obstacle_m = 15.0;
    q.motor = true;
    q.second = 13.0;
    const LastDegrees d = last_degrees(q);
    ASSERT_NE(d.satellite, nullptr);
    EXPECT_EQ(d.satellite->name, "Astra 1N/1P");
    EXPECT_FALSE(d.neighbours.empty());
    ASSERT_EQ(d.obstacles.size(), 5u);
    EXPECT_EQ(d.obstacles[1].distance_m, 10.0);
    EXPECT_NEAR(d.obstacles[1].height_m, 6.16, 0.01);
    EXPECT_EQ(d.obstacles[4].distance_m, 15.0);
    EXPECT_NEAR(d.sweep.beam_width, 2.99, 0.005);
    ASSERT_TRUE(d.mount && d.motor);
    EXPECT_NEAR(d.motor->angle, 18.68, 0.005);
    ASSERT_TRUE(d.second);
    ASSERT_NE(d.second->satellite, nullptr);
    EXPECT_EQ(d.second->satellite->name, "Hotbird 13F/13G");
    EXPECT_NEAR(d.second->lnb.offset.separation, 6.80, 0.005);
    EXPECT_GT(d.second->elevation, 30.0);
}

TEST(LastDegrees, LeavesOutWhatWasNotAskedFor) {
    LastDegreesQuery q;
    q.latitude = 48.85;
    q.longitude = 2.35;
    q.satellite = 20.1;  // no satellite of today's table there
    const LastDegrees d = last_degrees(q);
    EXPECT_EQ(d.satellite, nullptr);
    EXPECT_EQ(d.obstacles.size(), 4u);
    EXPECT_FALSE(d.mount || d.motor || d.second);
}

}  // namespace
}  // namespace orbical
