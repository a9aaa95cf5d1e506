#include "entry/satellite_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/key.h"
#include "screens/banner.h"
#include "screens/satellite_list_screen.h"
#include "support/program_run.h"
#include "support/screen_text.h"

namespace orbical {
namespace {

using test::concat;
using test::Keys;
using test::Outcome;
using test::ProgramRun;
using test::typed;

// The satellite choice as the pointing sequence reaches it: under the pointing head and
// the list.
Selection select_under_the_list(ProgramState& state) {
    show_pointing_header(state.console);
    draw_satellite_list(state.console);
    return select_satellite(state);
}

// Row 23 as the prompt leaves it, waiting for an answer: the prompt at column 50 and the
// line input's "? " at column 65 (trailing blanks left out).
const std::string prompt_row = std::string(49, ' ') + "Votre choix : " + " ?";

TEST(SatelliteSelection, TakesAListedSatelliteFromTheTable) {
    const struct {
        std::string answer;
        float degrees;
    } cases[] = {
        {"3", 19.2f},   {"1", 60},     {"12", -31}, {"9", -19}, {"10", -19},  {"1.5", 60},
        {"2.5", 19.2f}, {"11.6", -31}, {"1.4", 60}, {" 7", -1}, {"4abc", 16}, {"1.2E1", -31},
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
        EXPECT_EQ(test::text_rows(run.frame())[22], prompt_row) << answer;
        EXPECT_TRUE(test::text_rows(run.frame())[23].empty()) << answer;
        EXPECT_EQ(run.frame().cursor.row, 23) << answer;
        EXPECT_EQ(run.frame().cursor.column, 67) << answer;
        EXPECT_EQ(run.state.orbit_position, 0.25f) << answer;
    }
}

TEST(SatelliteSelection, AsksAgainAfterEveryRefusal) {
    ProgramRun run(typed("0\r\r-1\r4\r"));
    ASSERT_EQ(run.run(select_under_the_list), Outcome::returned);
    EXPECT_EQ(run.terminal.bells(), 3);
    EXPECT_EQ(run.state.orbit_position, 16 / 57.29579f);
}

// From 13 on, the orbital position entry screen asks for the position; its action bar goes
// on (V), shows it again with the texts as typed (C), goes back to the menu (R) or finishes
// (F: the caller ends the program).
TEST(SatelliteSelection, AsksForThePositionOfAnUnlistedSatellite) {
    const struct {
        const char* name;
        Keys script;
        Outcome outcome;
        Selection selection;
        float degrees;  // the position set, or the one left unchanged
    } cases[] = {
        {"13, 5 degrees west", typed("13\r-5\r\rV"), Outcome::returned, Selection::position_set,
         -5},
        {"100, 12.5 east", typed("100\r12\r5\rv"), Outcome::returned, Selection::position_set,
         12.5f},
        {"14, empty parts: Greenwich", typed("14\r\r\rV"), Outcome::returned,
         Selection::position_set, 0},
        {"13.5 counts from 13 on", typed("13.5\r7\r\rV"), Outcome::returned,
         Selection::position_set, 7},
        {"C shows the screen again", typed("13\r7\r\rC\r\rV"), Outcome::returned,
         Selection::position_set, 7},
        {"c, then a new position",
         concat({typed("13\r7\r\rc"), {extended_key(scan::del)}, typed("-8\r\rV")}),
         Outcome::returned, Selection::position_set, -8},
        {"R back to the menu", typed("13\r7\r\rR"), Outcome::returned, Selection::back_to_menu, 1},
        {"r back to the menu", typed("13\r7\r\rr"), Outcome::returned, Selection::back_to_menu, 1},
        {"F finishes", typed("13\r7\r\rF"), Outcome::returned, Selection::finish, 1},
        {"f finishes", typed("13\r7\r\rf"), Outcome::returned, Selection::finish, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun run(c.script);
        run.state.orbit_position = 1 / 57.29579f;
        Selection selection = Selection::position_set;
        ASSERT_EQ(run.run([&](ProgramState& s) { selection = select_under_the_list(s); }),
                  c.outcome);
        EXPECT_EQ(run.terminal.keys_left(), 0u);
        EXPECT_EQ(run.terminal.bells(), 0);
        EXPECT_EQ(run.state.orbit_position, c.degrees / 57.29579f);
        EXPECT_EQ(selection, c.selection);
    }
}

}  // namespace
}  // namespace orbical
