#include "screens/satellite_list_screen.h"

#include <gtest/gtest.h>

#include "screens/banner.h"
#include "support/program_run.h"
#include "support/screen_text.h"

namespace orbical {
namespace {

using test::Outcome;
using test::ProgramRun;

// Under the pointing head the list fills rows 7-22 and stops just after "Autre satellite",
// where the satellite number prompt of the pointing sequence takes over.
TEST(SatelliteList, UnderThePointingHead) {
    ProgramRun run;
    ASSERT_EQ(run.run([](ProgramState& s) {
        show_pointing_header(s.console);
        draw_satellite_list(s.console);
    }),
              Outcome::returned);
    EXPECT_TRUE(test::screen_matches(run.frame(), "satellite_list_pointing.txt"));
    EXPECT_TRUE(test::colours_are(run.frame(), 1, 24, 7, 1));
    EXPECT_EQ(run.state.console.cursor_row(), 22);
    EXPECT_EQ(run.state.console.cursor_column(), 25);
    EXPECT_TRUE(run.frame().cursor.visible);
    EXPECT_EQ(run.frame().cursor.start_line, 0);
    EXPECT_EQ(run.frame().cursor.stop_line, 13);
}

}  // namespace
}  // namespace orbical
