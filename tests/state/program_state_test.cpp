/*
 * Checks that wait_key hands over the next queued key without disturbing the console, and that it
 * waits once the queue is empty. Each ProgramRun is loaded with its keys up front, and the key
 * comes back through a captured variable.
 */
#include "state/program_state.h"

#include <gtest/gtest.h>

#include <string>

#include "console/key.h"
#include "support/case_name.h"
#include "support/program_run.h"

namespace orbical {
namespace {

using test::Outcome;
using test::ProgramRun;

struct KeyCase {
    const char* name;
    Key key;
    // Depends on the kind of key and not on the size of its code: character 0x82 is not extended,
    // Left is.
    bool extended;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class WaitKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(WaitKey, ReturnsTheKeyAndTouchesNothing) {
    const KeyCase& c = GetParam();
    ProgramRun run({c.key});
    // Position, text and hidden cursor are set first, so that a reset by wait_key would change the
    // frame or the column: 12 plus three letters is 15.
    run.state.console.move_cursor(7, 12);
    run.state.console.write_text("abc");
    run.state.console.set_cursor_shape(false);
    const Frame before = run.frame();
    Key last_key{};
    ASSERT_EQ(run.run([&](ProgramState& s) { last_key = wait_key(s); }), Outcome::returned);
    EXPECT_EQ(last_key, c.key);
    EXPECT_EQ(last_key.extended(), c.extended);
    EXPECT_EQ(run.frame(), before);
    EXPECT_EQ(run.state.console.cursor_column(), 15);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Keys, WaitKey,
    ::testing::Values(KeyCase{"Letter", char_key('a'), false}, KeyCase{"Enter", keys::enter, false},
                  KeyCase{"NationalCharacter", char_key(0x82), false},
                  KeyCase{"Left", keys::left, true},
                  KeyCase{"ShiftTab", keys::shift_tab, true},
                  KeyCase{"F12", extended_key(scan::f12), true}),
    test::by_case_name);
// clang-format on

TEST(WaitKeyOrder, TakesKeysInTurnAndWaitsWhenNoneIsLeft) {
    // The same run is resumed three times for two keys, so the third wait finds none left.
    ProgramRun run({char_key('x'), keys::del});
    Key last_key{};
    const auto wait = [&](ProgramState& s) { last_key = wait_key(s); };
    ASSERT_EQ(run.run(wait), Outcome::returned);
    EXPECT_EQ(last_key, char_key('x'));
    ASSERT_EQ(run.run(wait), Outcome::returned);
    EXPECT_EQ(last_key, keys::del);
    EXPECT_TRUE(last_key.extended());
    EXPECT_EQ(run.run(wait), Outcome::waiting);
}

}  // namespace
}  // namespace orbical
