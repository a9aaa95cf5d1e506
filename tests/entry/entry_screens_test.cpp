/*
 * Runs the procedure, location and orbit screens on scripted keys and checks what they draw, which
 * Action they return and which texts they leave in ProgramState. A script that runs out gives
 * Outcome::waiting and leaves the screen as it stood for inspection, while one that ends with a
 * letter the action bar accepts gives Outcome::returned. The screens share one signature, so
 * run_screen serves them all. A second run on the same ProgramRun starts from the texts kept by
 * the first, which is how later visits are tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/key.h"
#include "entry/location_entry.h"
#include "entry/orbit_entry.h"
#include "entry/procedure_screen.h"
#include "support/program_run.h"
#include "support/screen_text.h"

namespace orbical {
namespace {

using test::cell_codes;
using test::colours_are;
using test::concat;
using test::Keys;
using test::Outcome;
using test::ProgramRun;
using test::screen_matches;
using test::typed;

const Keys shift_tab = {extended_key(scan::shift_tab)};
// A reopened part has its cursor on the first cell, where typing overwrites. End moves past the
// text first, so "6" followed by End and "7" becomes "67".
const Keys end_key = {extended_key(scan::end)};

// Runs a screen routine; `result` gets its answer when it returns.
Outcome run_screen(ProgramRun& run, Action (*screen)(ProgramState&), Action& result) {
    return run.run([&](ProgramState& s) { result = screen(s); });
}

TEST(ProcedureScreen, ShowsItsTextAndTheActionBarWithoutCursor) {
    // The bar refuses "x", so the single bell checked below shows that the bar was reached and
    // read the key before the script ran out.
    ProgramRun run(typed("x"));
    Action result{};
    ASSERT_EQ(run_screen(run, show_procedure, result), Outcome::waiting);
    EXPECT_TRUE(screen_matches(run.frame(), "procedure.txt"));
    // The check stops at row 22 because the action bar draws row 23 in colours of its own.
    EXPECT_TRUE(colours_are(run.frame(), 1, 22, 7, 1));
    EXPECT_FALSE(run.frame().cursor.visible);
    // The frame is the console's own picture, while last_presented is what the terminal was given;
    // the cursor must be hidden in both.
    EXPECT_FALSE(run.terminal.last_presented().cursor.visible) << "no cursor on the terminal";
    EXPECT_EQ(run.terminal.bells(), 1);
}

TEST(ProcedureScreen, ReturnsTheBarsAnswerWithAFullBlockCursor) {
    ProgramRun run(typed("V"));
    Action result{};
    ASSERT_EQ(run_screen(run, show_procedure, result), Outcome::returned);
    EXPECT_EQ(result, Action::go_on);
    const CursorState& cursor = run.frame().cursor;
    EXPECT_TRUE(cursor.visible);
    EXPECT_EQ(cursor.start_line, 0);
    EXPECT_EQ(cursor.stop_line, 13);
}

TEST(LocationEntry, FirstVisitShowsTheTemplateDotsAndEditsTheLongitudeFirst) {
    ProgramRun run;
    Action result{};
    ASSERT_EQ(run_screen(run, enter_location, result), Outcome::waiting);
    EXPECT_TRUE(screen_matches(run.frame(), "location_first_visit.txt"));
    EXPECT_TRUE(colours_are(run.frame(), 1, 10, 7, 1));
    EXPECT_TRUE(colours_are(run.frame(), 12, 24, 7, 1));
    // Row 11 is checked cell by cell because it mixes colours: the four cells of the opened
    // longitude part, columns 60 to 63, have foreground 14 and the others 7.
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
    // Four parts are each closed with Enter and then "C" answers the bar, which gives
    // Action::again and leaves the texts in the state for the second visit.
    ProgramRun run(concat({typed("6\r5\r48\r69\r"), typed("C")}));
    Action result{};
    ASSERT_EQ(run_screen(run, enter_location, result), Outcome::returned);
    ASSERT_EQ(result, Action::again);

    // The screen is drawn with dots everywhere; a part shows its text once it is opened.
    ASSERT_EQ(run_screen(run, enter_location, result), Outcome::waiting);
    // Seven cells from column 60 are four for the integer part, the comma at column 64 and two for
    // the decimal part. Only the opened part shows its kept text, so the latitude on row 14 still
    // has nothing but dots.
    EXPECT_EQ(cell_codes(run.frame(), 11, 60, 7), "6...,..");
    EXPECT_EQ(cell_codes(run.frame(), 14, 60, 7), "....,..");

    // The waiting visit is not resumed: the next call draws the screen anew, and the four Enters
    // accept the four kept texts unchanged before the bar waits.
    run.terminal.add_keys(typed("\r\r\r\r"));
    ASSERT_EQ(run_screen(run, enter_location, result), Outcome::waiting);
    EXPECT_TRUE(screen_matches(run.frame(), "location_later_visit.txt"));
    EXPECT_EQ(run.state.longitude_int_text, "6");
    EXPECT_EQ(run.state.longitude_dec_text, "5");
    EXPECT_EQ(run.state.latitude_int_text, "48");
    EXPECT_EQ(run.state.latitude_dec_text, "69");
}

struct PartsCase {
    const char* name;
    Keys script;
    std::vector<std::string> texts;  // as kept in the program state, in field order
    Action result;
};

TEST(LocationEntry, ShiftTabStepsBackOnePart) {
    // In the second case "6" is entered, Shift+Tab leaves the decimal part for the integer part,
    // and End and "7" make it "67"; then "5", "48" and an empty part follow. Shift+Tab on the very
    // first part has nowhere to go back to and opens it again.
    const std::vector<PartsCase> cases = {
        {"straight through", typed("6\r5\r48\r69\rV"), {"6", "5", "48", "69"}, Action::go_on},
        {"from the longitude's decimal part to its integer part",
         concat({typed("6\r"), shift_tab, end_key, typed("7\r5\r48\r\rv")}),
         {"67", "5", "48", ""},
         Action::go_on},
        {"from the longitude's integer part to itself",
         concat({shift_tab, typed("1\r\r\r\rR")}),
         {"1", "", "", ""},
         Action::back},
        {"from the latitude's integer part to the longitude's decimal part",
         concat({typed("6\r5\r"), shift_tab, end_key, typed("9\r48\r\rr")}),
         {"6", "59", "48", ""},
         Action::back},
        {"from the latitude's decimal part to its integer part",
         concat({typed("6\r5\r48\r"), shift_tab, end_key, typed("1\r2\rF")}),
         {"6", "5", "481", "2"},
         Action::finish},
        {"Tab on empty parts moves on", typed("\t\t\t\tf"), {"", "", "", ""}, Action::finish},
    };
    for (const PartsCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun run(c.script);
        Action result{};
        ASSERT_EQ(run_screen(run, enter_location, result), Outcome::returned);
        EXPECT_EQ(result, c.result);
        const ProgramState& s = run.state;
        EXPECT_EQ((std::vector<std::string>{s.longitude_int_text, s.longitude_dec_text,
                                            s.latitude_int_text, s.latitude_dec_text}),
                  c.texts);
        // The comma lies between the two parts of a coordinate, so moving back and forth between
        // them must leave it in place on both rows.
        EXPECT_EQ(run.frame().at(11, 64).code, ',');
        EXPECT_EQ(run.frame().at(14, 64).code, ',');
    }
}

TEST(OrbitEntry, FirstVisitShowsTheTemplateDotsAndTheCreditBox) {
    ProgramRun run;
    Action result{};
    ASSERT_EQ(run_screen(run, enter_orbit_position, result), Outcome::waiting);
    EXPECT_TRUE(screen_matches(run.frame(), "orbit_first_visit.txt"));
    // The opened integer part takes columns 39 to 41, three cells with foreground 14; columns 42
    // to 44 keep 7.
    for (int c = 39; c <= 44; ++c)
        EXPECT_EQ(run.frame().at(10, c).foreground, c <= 41 ? 14 : 7) << "column " << c;
    EXPECT_EQ(run.frame().cursor.row, 10);
    EXPECT_EQ(run.frame().cursor.column, 39);
}

TEST(OrbitEntry, ShiftTabGoesBackToTheIntegerPart) {
    // A minus sign takes a cell like a digit, and an empty decimal part is kept as empty text. In
    // the last case Shift+Tab stays on the integer part, "7" is entered there, and Tab on the
    // empty decimal part moves on to the bar.
    const std::vector<PartsCase> cases = {
        {"a western position", typed("-5\r\rV"), {"-5", ""}, Action::go_on},
        {"from the decimal part",
         concat({typed("12\r"), shift_tab, end_key, typed("3\r45\rv")}),
         {"123", "45"},
         Action::go_on},
        {"from the integer part to itself",
         concat({shift_tab, typed("7\r\tc")}),
         {"7", ""},
         Action::again},
    };
    for (const PartsCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun run(c.script);
        Action result{};
        ASSERT_EQ(run_screen(run, enter_orbit_position, result), Outcome::returned);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ((std::vector<std::string>{run.state.orbit_int_text, run.state.orbit_dec_text}),
                  c.texts);
    }
}

}  // namespace
}  // namespace orbical
