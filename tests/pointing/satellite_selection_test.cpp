#include "entry/satellite_selection.h"

#include <gtest/gtest.h>

#include <string>

#include "screens/banner.h"
#include "screens/satellite_list_screen.h"
#include "support/program_run.h"
#include "support/screen_text.h"

namespace orbical {
namespace {

using testing::Outcome;
using testing::ProgramRun;
using testing::typed;

// The satellite choice as the pointing sequence reaches it: under the pointing head and
// the list.
Selection select_under_the_list(ProgramState& state) {
    show_pointing_header(state);
    draw_satellite_list(state);
    return select_satellite(state);
}

// Row 23 as the prompt leaves it, waiting for an answer: the prompt at column 50 and the
// line input's "? " at column 65.
const std::string prompt_row = std::string(49, ' ') + "Votre choix : " + " ? ";

TEST(SatelliteSelection, TakesAListedSatelliteFromTheTable) {
    const struct {
        std::string answer;
        float degrees;
    } cases[] = {
        {"3", 19.2f}, {"1", 60},       {"12", -31},     {"9", -19},       {"10", -19},
        {"1.5", 60},  {"2.5", 19.2f},  {"11.6", -31},   {"1.4", 60},      {" 7", -1},
        {"4abc", 16}, {"1.2E1", -31},
    };
    for (const auto& c : cases) {
        ProgramRun run(typed(c.answer + "\r"));
        Selection selection{};
        ASSERT_EQ(run.run([&](ProgramState& s) { selection = select_under_the_list(s); }),
                  Outcome::returned)
            << c.answer;
        EXPECT_EQ(selection, Selection::position_set) << c.answer;
        EXPECT_EQ(run.state.orbit_position, c.degrees / 57.29579f) << c.answer;
        EXPECT_EQ(run.terminal.bells(), 0) << c.answer;
    }
}

// Nothing but a whole number of the list or one from 13 on is taken: an answer between two
// numbers of the list, or beyond the single-precision range, is refused like 0.
TEST(SatelliteSelection, RefusesAnAnswerOutsideTheListWithABeepAndAsksAgain) {
    for (const std::string answer :
         {"", "0", "-3", "ASTRA", "0.5", "0.99", "12.5", "12.99", "1E39", "-0", "1E-50"}) {
        ProgramRun run(typed(answer + "\r"));
        run.state.orbit_position = 0.25f;
        ASSERT_EQ(run.run(select_under_the_list), Outcome::waiting) << answer;
        EXPECT_EQ(run.terminal.bells(), 1) << answer;
        EXPECT_EQ(testing::text_rows(run.frame())[22], prompt_row) << answer;
        EXPECT_TRUE(testing::text_rows(run.frame())[23].empty()) << answer;
        EXPECT_EQ(run.state.orbit_position, 0.25f) << answer;
    }
}

TEST(SatelliteSelection, AsksAgainAfterEveryRefusal) {
    ProgramRun run(typed("0\r\r-1\r4\r"));
    ASSERT_EQ(run.run(select_under_the_list), Outcome::returned);
    EXPECT_EQ(run.terminal.bells(), 3);
    EXPECT_EQ(run.state.orbit_position, 16 / 57.29579f);
    EXPECT_EQ(run.state.satellite_choice, 4.0f);
}

}  // namespace
}  // namespace orbical
