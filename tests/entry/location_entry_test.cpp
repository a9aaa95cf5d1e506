/*
 * Feeds scripted keys to enter_location and checks the frame, the four kept texts and the action
 * returned. The keys pass through the longitude's integer and decimal parts, then the latitude's,
 * then the action bar. A script that runs out before the bar is answered ends as Outcome::waiting,
 * which lets a test look at the screen in mid-entry; an answered bar ends as Outcome::returned.
 * The texts live in the run's state, so a second call on the same run is a later visit.
 */
#include "entry/location_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/key.h"
#include "parts_case.h"
#include "support/program_run.h"
#include "support/screen_text.h"

namespace orbical {
namespace {

using test::cell_codes;
using test::colours_are;
using test::concat;
using test::ext;
using test::Outcome;
using test::PartsCase;
using test::ProgramRun;
using test::run_answered;
using test::screen_matches;
using test::typed;

TEST(LocationEntry, FirstVisitShowsTheTemplateDotsAndEditsTheLongitudeFirst) {
    ProgramRun run;
    Action result{};
    ASSERT_EQ(run_answered(run, enter_location, result), Outcome::waiting);
    EXPECT_TRUE(screen_matches(run.frame(), "location_first_visit.txt"));
    EXPECT_TRUE(colours_are(run.frame(), 1, 10, 7, 1));
    EXPECT_TRUE(colours_are(run.frame(), 12, 24, 7, 1));
    // Only the four cells of the part being edited, columns 60 to 63, are in colour 14; the rest
    // of row 11 keeps 7 on 1, which is why the row is left out of the two range checks above.
    for (int c = 1; c <= 80; ++c) {
        const int expected = c >= 60 && c <= 63 ? 14 : 7;
        EXPECT_EQ(run.frame().at(11, c).foreground, expected) << "column " << c;
        EXPECT_EQ(run.frame().at(11, c).background, 1) << "column " << c;
    }
    EXPECT_EQ(run.frame().cursor.row, 11);
    EXPECT_EQ(run.frame().cursor.column, 60);
    EXPECT_TRUE(run.frame().cursor.visible);
}

TEST(LocationEntry, LaterVisitOffersTheKeptTextsPartByPart) {
    // The first pass fills all four parts and answers C, so the script is used up and the next
    // call stops at the first part.
    ProgramRun run(concat({typed("6\r5\r48\r69\r"), typed("C")}));
    Action result{};
    ASSERT_EQ(run_answered(run, enter_location, result), Outcome::returned);
    ASSERT_EQ(result, Action::again);

    // The screen is drawn with dots everywhere; a part shows its text once it is opened.
    ASSERT_EQ(run_answered(run, enter_location, result), Outcome::waiting);
    // Seven cells are four for the integer part, the comma and two decimals: the kept 6 shows, but
    // the kept 5 is still dots because its part is not open yet.
    EXPECT_EQ(cell_codes(run.frame(), 11, 60, 7), "6...,..");
    EXPECT_EQ(cell_codes(run.frame(), 14, 60, 7), "....,..");

    // The call starts again from the first part; each Enter accepts a kept text unchanged, and the
    // fourth leads to the bar, which waits.
    run.terminal.add_keys(typed("\r\r\r\r"));
    ASSERT_EQ(run_answered(run, enter_location, result), Outcome::waiting);
    EXPECT_TRUE(screen_matches(run.frame(), "location_later_visit.txt"));
    EXPECT_EQ(run.state.longitude_int_text, "6");
    EXPECT_EQ(run.state.longitude_dec_text, "5");
    EXPECT_EQ(run.state.latitude_int_text, "48");
    EXPECT_EQ(run.state.latitude_dec_text, "69");
}

// After Shift-Tab, End moves past the kept text so that the next digit is appended: 6, back, End,
// 7 gives 67. On the first part Shift-Tab has nowhere to go and stays.
TEST(LocationEntry, ShiftTabStepsBackOnePart) {
    const std::vector<PartsCase> cases = {
        {"straight through", typed("6\r5\r48\r69\rV"), {"6", "5", "48", "69"}, Action::go_on},
        {"from the longitude's decimal part to its integer part",
         concat({typed("6\r"), ext({scan::shift_tab, scan::end}), typed("7\r5\r48\r\rv")}),
         {"67", "5", "48", ""},
         Action::go_on},
        {"from the longitude's integer part to itself",
         concat({ext({scan::shift_tab}), typed("1\r\r\r\rR")}),
         {"1", "", "", ""},
         Action::back},
        {"from the latitude's integer part to the longitude's decimal part",
         concat({typed("6\r5\r"), ext({scan::shift_tab, scan::end}), typed("9\r48\r\rr")}),
         {"6", "59", "48", ""},
         Action::back},
        {"from the latitude's decimal part to its integer part",
         concat({typed("6\r5\r48\r"), ext({scan::shift_tab, scan::end}), typed("1\r2\rF")}),
         {"6", "5", "481", "2"},
         Action::finish},
        {"Tab on empty parts moves on", typed("\t\t\t\tf"), {"", "", "", ""}, Action::finish},
    };
    for (const PartsCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun run(c.script);
        Action result{};
        ASSERT_EQ(run_answered(run, enter_location, result), Outcome::returned);
        EXPECT_EQ(result, c.result);
        const ProgramState& s = run.state;
        EXPECT_EQ((std::vector<std::string>{s.longitude_int_text, s.longitude_dec_text,
                                            s.latitude_int_text, s.latitude_dec_text}),
                  c.texts);
        // The commas between the parts must survive the moves back and forth.
        EXPECT_EQ(run.frame().at(11, 64).code, ',');
        EXPECT_EQ(run.frame().at(14, 64).code, ',');
    }
}

}  // namespace
}  // namespace orbical
