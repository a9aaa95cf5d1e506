/*
 * Runs show_satellite_list_page on a scripted terminal, first without a key to check the waiting
 * screen, then with one key to check that it returns.
 */
#include "app/satellite_list_page.h"

#include <gtest/gtest.h>

#include "console/key.h"
#include "support/program_run.h"
#include "support/screen_text.h"

namespace orbical {
namespace {

using test::Outcome;
using test::ProgramRun;

// Row 22 loses the choice-13 line and row 5 gets the page title; the cursor waits, visible,
// after the prompt.
TEST(SatelliteListPage, MatchesTheGoldenScreen) {
    ProgramRun run;
    ASSERT_EQ(run.run(show_satellite_list_page), Outcome::waiting);
    const Frame& shown = run.terminal.last_presented();
    EXPECT_TRUE(test::screen_matches(shown, "satellite_list_page.txt"));
    EXPECT_TRUE(test::colours_are(shown, 1, 24, 7, 1));
    EXPECT_TRUE(shown.cursor.visible);
    EXPECT_EQ(shown.cursor.row, 23);
    EXPECT_EQ(shown.cursor.column, 64);
}

TEST(SatelliteListPage, AnyKeyReturnsWithoutABeep) {
    // One plain key and one extended key, since either kind must end the page.
    for (const Key key : {keys::enter, extended_key(scan::page_up)}) {
        ProgramRun run({key});
        ASSERT_EQ(run.run(show_satellite_list_page), Outcome::returned);
        EXPECT_EQ(run.terminal.bells(), 0);
        EXPECT_TRUE(run.frame().cursor.visible);
        EXPECT_EQ(run.frame().cursor.start_line, 0);
        EXPECT_EQ(run.frame().cursor.stop_line, 13);
    }
}

}  // namespace
}  // namespace orbical
