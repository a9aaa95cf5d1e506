/*
 * Runs show_procedure on a single key: one the action bar refuses leaves it waiting with the
 * cursor hidden, one it accepts makes it return with the cursor shown again.
 */
#include "entry/procedure_screen.h"

#include <gtest/gtest.h>

#include "support/program_run.h"
#include "support/screen_text.h"

namespace orbical {
namespace {

using test::colours_are;
using test::Outcome;
using test::ProgramRun;
using test::run_answered;
using test::screen_matches;
using test::typed;

TEST(ProcedureScreen, ShowsItsTextAndTheActionBarWithoutCursor) {
    // The x is no answer of the bar: it costs one bell and the screen goes on waiting.
    ProgramRun run(typed("x"));
    Action result{};
    ASSERT_EQ(run_answered(run, show_procedure, result), Outcome::waiting);
    EXPECT_TRUE(screen_matches(run.frame(), "procedure.txt"));
    EXPECT_TRUE(colours_are(run.frame(), 1, 22, 7, 1));
    EXPECT_FALSE(run.frame().cursor.visible);
    EXPECT_FALSE(run.terminal.last_presented().cursor.visible) << "no cursor on the terminal";
    EXPECT_EQ(run.terminal.bells(), 1);
}

TEST(ProcedureScreen, ReturnsTheBarsAnswerWithAFullBlockCursor) {
    ProgramRun run(typed("V"));
    Action result{};
    ASSERT_EQ(run_answered(run, show_procedure, result), Outcome::returned);
    EXPECT_EQ(result, Action::go_on);
    const CursorState& cursor = run.frame().cursor;
    EXPECT_TRUE(cursor.visible);
    EXPECT_EQ(cursor.start_line, 0);
    EXPECT_EQ(cursor.stop_line, 13);
}

}  // namespace
}  // namespace orbical
