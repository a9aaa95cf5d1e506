#include "screens/notice_screen.h"

#include <gtest/gtest.h>

#include "console/key.h"
#include "support/program_run.h"
#include "support/screen_text.h"

namespace orbical {
namespace {

using test::Outcome;
using test::ProgramRun;

TEST(NoticeScreen, MatchesTheGoldenScreen) {
    ProgramRun run;
    ASSERT_EQ(run.run(show_notice), Outcome::waiting);
    const Frame& shown = run.terminal.last_presented();
    EXPECT_TRUE(test::screen_matches(shown, "notice.txt"));
    EXPECT_TRUE(test::colours_are(shown, 1, 24, 7, 1));
    EXPECT_FALSE(shown.cursor.visible);
}

// The wording is free, but each statement row starts in column 3 and ends by column 77, so
// that none of them wraps.
TEST(NoticeScreen, StatementRowsStartInColumnThreeAndStayOnTheirRow) {
    ProgramRun run;
    ASSERT_EQ(run.run(show_notice), Outcome::waiting);
    for (const int row : {7, 9, 10, 12, 14, 16, 17, 18}) {
        EXPECT_EQ(run.frame().at(row, 1).code, ' ') << "row " << row;
        EXPECT_EQ(run.frame().at(row, 2).code, ' ') << "row " << row;
        EXPECT_NE(run.frame().at(row, 3).code, ' ') << "row " << row;
        for (int column = 78; column <= 80; ++column)
            EXPECT_EQ(run.frame().at(row, column).code, ' ') << "row " << row;
    }
}

TEST(NoticeScreen, AnyKeyReturnsWithTheFullBlockCursor) {
    for (const Key key : {char_key('x'), extended_key(scan::down)}) {
        ProgramRun run({key});
        ASSERT_EQ(run.run(show_notice), Outcome::returned);
        EXPECT_EQ(run.terminal.bells(), 0);
        EXPECT_TRUE(run.frame().cursor.visible);
        EXPECT_EQ(run.frame().cursor.start_line, 0);
        EXPECT_EQ(run.frame().cursor.stop_line, 13);
    }
}

}  // namespace
}  // namespace orbical
