/*
 * Checks that wait_key puts the next scripted key into the program state and leaves the screen
 * alone. The key's text goes to last_key and its kind to last_key_extended; for an extended key
 * the text is the scan code alone. The same ProgramRun can be run several times, each run going on
 * from the keys left by the one before.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/program_state.h"
#include "console/keys.h"
#include "support/program_run.h"

namespace orbical {
namespace {

using testing::Outcome;
using testing::ProgramRun;

struct KeyCase {
    const char* name;
    std::string key;
    std::string last_key;
    // 1 for an extended key, 0 otherwise; it alone tells the Left arrow, stored as "K", from a
    // typed K.
    int extended;
};

// GoogleTest finds this by the argument's namespace and prints the name instead of raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class WaitKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(WaitKey, LeavesTheKeyAndTouchesNothing) {
    const KeyCase& c = GetParam();
    ProgramRun run({c.key});
    // Text, a moved cursor and a hidden cursor give wait_key something to disturb. Three
    // characters from column 12 leave the cursor at 15, checked at the end.
    run.state.console.move_cursor(7, 12);
    run.state.console.write_text("abc");
    run.state.console.set_cursor_shape(false);
    const Frame before = run.frame();
    ASSERT_EQ(run.run([](ProgramState& s) { wait_key(s); }), Outcome::returned);
    EXPECT_EQ(run.state.last_key, c.last_key);
    EXPECT_EQ(run.state.last_key_extended, c.extended);
    EXPECT_EQ(run.frame(), before);
    EXPECT_EQ(run.state.console.cursor_column(), 15);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Keys, WaitKey,
    ::testing::Values(KeyCase{"Letter", "a", "a", 0}, KeyCase{"Enter", "\r", "\r", 0},
                  KeyCase{"NationalCharacter", "\x82", "\x82", 0},
                  KeyCase{"LeftIsItsScanCode", extended_key(scan::left), "K", 1},
                  KeyCase{"ShiftTab", extended_key(scan::shift_tab), std::string(1, '\x0F'), 1},
                  KeyCase{"F12", extended_key(scan::f12), "\x86", 1}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(WaitKeyOrder, TakesKeysInTurnAndWaitsWhenNoneIsLeft) {
    ProgramRun run({"x", orbical::extended_key(scan::del)});
    const auto wait = [](ProgramState& s) { wait_key(s); };
    ASSERT_EQ(run.run(wait), Outcome::returned);
    EXPECT_EQ(run.state.last_key, "x");
    ASSERT_EQ(run.run(wait), Outcome::returned);
    EXPECT_EQ(run.state.last_key, "S");
    EXPECT_EQ(run.state.last_key_extended, 1);
    EXPECT_EQ(run.run(wait), Outcome::waiting);
}

}  // namespace
}  // namespace orbical
