#include "screens/explanations_screen.h"

#include <gtest/gtest.h>

#include "console/key.h"
#include "support/program_run.h"
#include "support/screen_text.h"

namespace orbical {
namespace {

using test::Outcome;
using test::ProgramRun;

TEST(ExplanationsScreen, MatchesTheGoldenScreen) {
    ProgramRun run;
    ASSERT_EQ(run.run(show_explanations), Outcome::waiting);
    const Frame& shown = run.terminal.last_presented();
    EXPECT_TRUE(test::screen_matches(shown, "explanations.txt"));
    EXPECT_TRUE(test::colours_are(shown, 1, 24, 7, 1));
    EXPECT_FALSE(shown.cursor.visible);
    // The last row ended at row 24 without scrolling the screen up.
    EXPECT_EQ(run.state.console.cursor_row(), 24);
    EXPECT_EQ(run.state.console.cursor_column(), 1);
}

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

TEST(ExplanationsScreen, AnyKeyReturnsWithoutABeep) {
    for (const Key key : {char_key('q'), extended_key(scan::left), extended_key(scan::f1 + 9)}) {
        ProgramRun run({key});
        EXPECT_EQ(run.run(show_explanations), Outcome::returned);
        EXPECT_EQ(run.terminal.bells(), 0);
        EXPECT_FALSE(run.frame().cursor.visible);
    }
}

}  // namespace
}  // namespace orbical
