#include "screens/notice_screen.h"

#include <gtest/gtest.h>

#include "support/program_run.h"

namespace orbical {
namespace {

using test::Outcome;
using test::ProgramRun;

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

}  // namespace
}  // namespace orbical
