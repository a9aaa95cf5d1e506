#include "figures/beam_sweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "figures/obstacle_line.h"

namespace orbical {
namespace {

// 70 wavelengths over the diameter at 11.7 GHz, as published.
TEST(BeamSweep, GivesThePublishedBeamWidths) {
    const struct {
        double diameter_cm, beam_width;
    } published[] = {{60, 2.99}, {80, 2.24}, {100, 1.79}};
    for (const auto& p : published)
        EXPECT_NEAR(beam_sweep(p.diameter_cm, 30.0).beam_width, p.beam_width, 0.005)
            << p.diameter_cm;
}

TEST(BeamSweep, WidensTheAzimuthStepAsTheDishLooksHigher) {
    const BeamSweep low = beam_sweep(60, 0.0), paris = beam_sweep(60, 31.6);
    EXPECT_DOUBLE_EQ(low.elevation_step, low.beam_width / 2);
    EXPECT_DOUBLE_EQ(low.azimuth_step, low.beam_width / 2);
    // cos 31.6 = 0.8517: the clamp turns 1.174 degrees per degree of beam.
    EXPECT_NEAR(paris.azimuth_step, 2.99 / 2 / 0.8517, 0.002);
    EXPECT_NEAR(beam_sweep(60, 60.0).azimuth_step, 2.99, 0.002);
    // Overhead every azimuth is within the beam: one whole turn, not an infinity.
    EXPECT_EQ(beam_sweep(60, 90.0).azimuth_step, 360.0);
}

TEST(BeamSweep, CostsTwelveDecibelsPerBeamWidthSquared) {
    EXPECT_DOUBLE_EQ(pointing_loss_db(0.0, 2.99), 0.0);
    EXPECT_NEAR(pointing_loss_db(2.99 / 2, 2.99), 3.0, 1e-12);  // half power at the edge
    EXPECT_NEAR(pointing_loss_db(-0.8, 2.99), 0.859, 0.001);
}

// d tan El: 6.16 m at 10 m under 31.6 degrees (Paris's 31.63, rounded); the published rule
// of thumb per 10 ft, to its one decimal, cut: 30 degrees 5.7 ft, 35 degrees 7.0 ft.
TEST(ObstacleLine, GivesThePublishedHeights) {
    EXPECT_NEAR(obstacle_height_m(10, 31.6), 6.16, 0.01);
    EXPECT_NEAR(obstacle_height_m(10, 30), 5.75, 0.05);
    EXPECT_NEAR(obstacle_height_m(10, 35), 7.05, 0.05);
    EXPECT_NEAR(obstacle_height_m(50, 45), 50.0, 1e-9);
    EXPECT_DOUBLE_EQ(obstacle_height_m(0, 31.6), 0.0);
    // Overhead no obstacle at a distance is in the way: no limit, rather than tan 90's 1.6e16.
    EXPECT_EQ(obstacle_height_m(50, 90), std::numeric_limits<double>::infinity());
    EXPECT_NEAR(obstacle_height_m(50, 89.9), 28647.8, 0.1);
}

}  // namespace
}  // namespace orbical
