#include "app/run_program.h"

#include <gtest/gtest.h>

#include "support/program_run.h"

namespace orbical {
namespace {

TEST(StartUp, ConstantsAreTheSinglePrecisionValues) {
    test::ProgramRun run;
    EXPECT_EQ(run.state.degrees_per_radian, 57.29579f);
    EXPECT_NE(run.state.degrees_per_radian, static_cast<float>(180.0 / 3.14159265358979323846));
    EXPECT_EQ(run.state.earth_radius, 6371.0f);
    EXPECT_EQ(run.state.orbit_altitude, 35822.0f);
}

// The table must agree, entry by entry, with the positions the satellite list shows.
TEST(StartUp, SatelliteTableHoldsTheListedPositions) {
    test::ProgramRun run;
    const std::array<float, 12> expected = {60.0f, 23.5f, 19.2f,  16.0f,  13.0f,  10.0f,
                                            -1.0f, -5.0f, -19.0f, -19.0f, -27.5f, -31.0f};
    EXPECT_EQ(run.state.satellite_table, expected);
    // Satellite 3 is the single-precision 19.2, which is not the double 19.2.
    EXPECT_NE(static_cast<double>(run.state.satellite_table[2]), 19.2);
    EXPECT_EQ(run.state.satellite_table[8], run.state.satellite_table[9]);
}

}  // namespace
}  // namespace orbical
