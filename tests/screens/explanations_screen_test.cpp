#include "screens/explanations_screen.h"

#include <gtest/gtest.h>

#include "support/program_run.h"

namespace orbical {
namespace {

using test::Outcome;
using test::ProgramRun;

// The Greek letters, the root sign and the degree sign are the code page 437 codes.
TEST(ExplanationsScreen, WritesTheCodePageCodes) {
    ProgramRun run;
    ASSERT_EQ(run.run(show_explanations), Outcome::waiting);
    const TextConsole& console = run.state.console;
    EXPECT_EQ(console.read_cell(1, 1), 0xDF);
    EXPECT_EQ(console.read_cell(3, 79), 0xC4);
    EXPECT_EQ(console.read_cell(7, 6), 0xE1);
    EXPECT_EQ(console.read_cell(10, 6), 0xE0);
    EXPECT_EQ(console.read_cell(10, 25), 0xFB);
    EXPECT_EQ(console.read_cell(20, 57), 0xF8);
}

}  // namespace
}  // namespace orbical
