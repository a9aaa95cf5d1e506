#include "app/run_program.h"

#include <gtest/gtest.h>

#include "support/program_run.h"

namespace orbical {
namespace {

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
