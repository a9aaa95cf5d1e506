#include "screens/notice_screen.h"

#include <gtest/gtest.h>

#include "console/keys.h"
#include "support/program_run.h"
#include "support/screen_text.h"

namespace orbical {
namespace {

using testing::Outcome;
using testing::ProgramRun;

TEST(NoticeScreen, MatchesTheGoldenScreen) {
    ProgramRun run;
    ASSERT_EQ(run.run(show_notice), Outcome::waiting);
    const Frame& shown = run.terminal.last_presented();
    EXPECT_TRUE(testing::screen_matches(shown, "notice.txt"));
    EXPECT_TRUE(testing::colours_are(shown, 1, 24, 7, 1));
    EXPECT_FALSE(shown.cursor.visible);
}

TEST(NoticeScreen, AnyKeyReturnsWithTheFullBlockCursor) {
    for (const std::string& key : {std::string("x"), extended_key(scan::down)}) {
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
