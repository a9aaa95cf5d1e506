/*
 * Runs enter_orbit_position on scripted keys, through an integer part, a decimal part and then the
 * action bar. With no keys the run stays waiting on the first part, and its frame is checked; with
 * a whole script it returns, and the two kept texts and the bar's action are checked.
 */
#include "entry/orbit_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/key.h"
#include "parts_case.h"
#include "support/program_run.h"
#include "support/screen_text.h"

namespace orbical {
namespace {

using test::concat;
using test::ext;
using test::Outcome;
using test::PartsCase;
using test::ProgramRun;
using test::run_answered;
using test::screen_matches;
using test::typed;

TEST(OrbitEntry, FirstVisitShowsTheTemplateDotsAndTheCreditBox) {
    ProgramRun run;
    Action result{};
    ASSERT_EQ(run_answered(run, enter_orbit_position, result), Outcome::waiting);
    EXPECT_TRUE(screen_matches(run.frame(), "orbit_first_visit.txt"));
    // The integer part under edit takes columns 39 to 41 in colour 14; the three cells after it
    // stay in 7.
    for (int c = 39; c <= 44; ++c)
        EXPECT_EQ(run.frame().at(10, c).foreground, c <= 41 ? 14 : 7) << "column " << c;
    EXPECT_EQ(run.frame().cursor.row, 10);
    EXPECT_EQ(run.frame().cursor.column, 39);
}

// The minus sign is kept as part of the integer text, and an empty decimal part stays an empty
// string. Going back with Shift-Tab and End appends to the text, 12 becoming 123, which fills the
// three cells.
TEST(OrbitEntry, ShiftTabGoesBackToTheIntegerPart) {
    const std::vector<PartsCase> cases = {
        {"a western position", typed("-5\r\rV"), {"-5", ""}, Action::go_on},
        {"from the decimal part",
         concat({typed("12\r"), ext({scan::shift_tab, scan::end}), typed("3\r45\rv")}),
         {"123", "45"},
         Action::go_on},
        {"from the integer part to itself",
         concat({ext({scan::shift_tab}), typed("7\r\tc")}),
         {"7", ""},
         Action::again},
    };
    for (const PartsCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun run(c.script);
        Action result{};
        ASSERT_EQ(run_answered(run, enter_orbit_position, result), Outcome::returned);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ((std::vector<std::string>{run.state.orbit_int_text, run.state.orbit_dec_text}),
                  c.texts);
    }
}

}  // namespace
}  // namespace orbical
