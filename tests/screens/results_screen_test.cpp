/*
 * Runs the results screen on a prepared program state and compares what it draws with golden
 * files. set_site stands in for the pointing sequence by filling the state the screen reads. The
 * parameterised test gives no key, so the run stops at the screen's wait and the finished frame
 * can be examined; the last test supplies one key and checks the return.
 */
#include "screens/results_screen.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "console/key.h"
#include "figures/builtin_satellites.h"
#include "figures/look_angles.h"
#include "support/program_run.h"
#include "support/screen_text.h"

namespace orbical {
namespace {

using test::Outcome;
using test::ProgramRun;

struct Site {
    std::string golden;
    float latitude_deg, longitude_deg;
    int satellite;  // 1-12
};

void PrintTo(const Site& s, std::ostream* out) {
    *out << s.golden;
}

// The values the pointing sequence leaves for the results screen.
void set_site(ProgramState& state, const Site& site) {
    // The site is stored twice, in degrees as typed and in radians, and the two must agree; the
    // orbital position is stored in radians.
    state.site_latitude_deg = site.latitude_deg;
    state.site_longitude_deg = site.longitude_deg;
    state.site_latitude = site.latitude_deg / degrees_per_radian;
    state.site_longitude = site.longitude_deg / degrees_per_radian;
    // List numbers start at 1 and the array at 0, so satellite 3 is element 2. A number of 0 would
    // wrap to a huge index after the cast.
    state.orbit_position =
        builtin_satellites[static_cast<std::size_t>(site.satellite - 1)].position /
        degrees_per_radian;
}

class ResultsScreens : public ::testing::TestWithParam<Site> {};

// The screen as it waits for its key: the golden file, the whole screen in the normal
// colours, no cursor.
TEST_P(ResultsScreens, ShowTheSiteAndWhereToPointTheDish) {
    ProgramRun run;
    const Outcome outcome = run.run([&](ProgramState& s) {
        set_site(s, GetParam());
        show_results(s);
    });
    ASSERT_EQ(outcome, Outcome::waiting);
    EXPECT_TRUE(test::screen_matches(run.frame(), GetParam().golden));
    EXPECT_TRUE(test::colours_are(run.frame(), 1, 24, 7, 1));
    EXPECT_FALSE(run.frame().cursor.visible);
    // The console keeps its output position even while the cursor is hidden, so it is checked
    // apart from the frame.
    EXPECT_EQ(run.state.console.cursor_row(), 23);
    EXPECT_EQ(run.state.console.cursor_column(), 72);
}

INSTANTIATE_TEST_SUITE_P(Results, ResultsScreens,
                         ::testing::Values(Site{"results_east_of_south.txt", 48, 6, 3},
                                           Site{"results_due_south.txt", 48, 19.2f, 3},
                                           Site{"results_west_of_south.txt", 48, -5.5f, 12},
                                           Site{"results_below_horizon.txt", 75, 6, 1},
                                           // The manual's example: Paris, satellite 3.
                                           Site{"results_paris.txt", 48.85f, 2.35f, 3}),
                         [](const auto& info) {
                             // GoogleTest allows no full stop in a test name, so the extension is
                             // cut: "results_paris.txt" gives "results_paris".
                             const std::string& name = info.param.golden;
                             return name.substr(0, name.find('.'));
                         });

// Row 25 lies outside the text window: the screen never writes it, so it keeps what it held.
TEST(ResultsScreen, ReturnsOnAnyKeyAndLeavesRow25) {
    for (const Key key : {char_key('x'), extended_key(scan::left)}) {
        ProgramRun run({key});
        // Row 25 is filled before the screen is drawn, so that a clear or a scroll reaching it
        // would show. The golden name is empty because set_site does not use it.
        ASSERT_EQ(run.run([](ProgramState& s) {
            s.console.move_cursor(25, 1);
            s.console.write_text("row 25");
            set_site(s, {"", 48, 6, 3});
            show_results(s);
        }),
                  Outcome::returned);
        EXPECT_EQ(run.terminal.keys_left(), 0u);
        EXPECT_EQ(run.terminal.bells(), 0);
        EXPECT_EQ(test::screen_row(run.frame(), 25).substr(0, 6), "row 25");
    }
}

}  // namespace
}  // namespace orbical
