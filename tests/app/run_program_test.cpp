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

}  // namespace
}  // namespace orbical
