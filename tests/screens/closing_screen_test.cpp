#include "screens/closing_screen.h"

#include <gtest/gtest.h>

#include "support/program_run.h"
#include "support/screen_text.h"

namespace orbical {
namespace {

using test::Outcome;
using test::ProgramRun;

TEST(ClosingScreen, DrawsAndReturnsWithoutWaiting) {
    ProgramRun run;  // no keys: a wait would report Outcome::waiting
    ASSERT_EQ(run.run(show_closing_screen), Outcome::returned);
    EXPECT_TRUE(test::screen_matches(run.frame(), "closing.txt"));
    EXPECT_TRUE(test::colours_are(run.frame(), 1, 24, 7, 1));
    // The full block waits at the end of the credit box, which ended with a pending wrap.
    EXPECT_TRUE(run.frame().cursor.visible);
    EXPECT_EQ(run.frame().cursor.start_line, 0);
    EXPECT_EQ(run.frame().cursor.stop_line, 13);
    EXPECT_EQ(run.frame().cursor.row, 12);
    EXPECT_EQ(run.frame().cursor.column, 80);
    EXPECT_EQ(run.terminal.bells(), 0);
}

}  // namespace
}  // namespace orbical
