// The whole program on the scripted terminal: title, main loop, items, the way out.
#include <gtest/gtest.h>

#include "console/key.h"
#include "support/program_run.h"
#include "support/screen_text.h"
#include "whole_program.h"

namespace orbical {
namespace {

using test::Outcome;
using test::ProgramRun;
using test::run_from_start;

TEST(Program, StartsOnTheTitleScreen) {
    ProgramRun run;
    ASSERT_EQ(run_from_start(run), Outcome::waiting);
    EXPECT_TRUE(test::screen_matches(run.terminal.last_presented(), "title.txt"));
}

// Each item shows its screen; a capital and a small letter do the same.
TEST(Program, EachMenuKeyShowsItsScreen) {
    const struct {
        char key;
        const char* golden;
    } cases[] = {
        {'E', "explanations.txt"},
        {'e', "explanations.txt"},
        {'L', "satellite_list_page.txt"},
        {'l', "satellite_list_page.txt"},
        {'A', "notice.txt"},
        {'a', "notice.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ProgramRun run({char_key('x'), char_key(c.key)});
        ASSERT_EQ(run_from_start(run), Outcome::waiting);
        EXPECT_TRUE(test::screen_matches(run.terminal.last_presented(), c.golden));
        EXPECT_EQ(run.terminal.bells(), 0);
    }
}

// After every item the loop comes back to the menu, never to the title.
TEST(Program, ItemsReturnToTheMenuAndTheTitleIsShownOnce) {
    ProgramRun run({char_key('x'), char_key('E'), extended_key(scan::f1), char_key('l'),
                    char_key('x'), char_key('A'), extended_key(scan::left), char_key('e'),
                    char_key(' ')});
    ASSERT_EQ(run_from_start(run), Outcome::waiting);
    EXPECT_EQ(run.terminal.keys_left(), 0u);
    EXPECT_TRUE(test::screen_matches(run.terminal.last_presented(), "main_menu.txt"));
    EXPECT_EQ(run.terminal.bells(), 0);
}

// R in the procedure's action bar comes back to the menu.
TEST(Program, PointingSequenceReturnsToTheMenu) {
    ProgramRun run({char_key('x'), char_key('C'), char_key('R')});
    ASSERT_EQ(run_from_start(run), Outcome::waiting);
    EXPECT_EQ(run.terminal.keys_left(), 0u);
    EXPECT_TRUE(test::screen_matches(run.terminal.last_presented(), "main_menu.txt"));
    EXPECT_EQ(run.terminal.bells(), 0);
}

TEST(Program, QuitEndsOnTheClosingScreen) {
    for (const Key key : {char_key('Q'), char_key('q')}) {
        SCOPED_TRACE(::testing::PrintToString(key));
        ProgramRun run({char_key('x'), char_key('L'), char_key('x'), key});
        ASSERT_EQ(run_from_start(run), Outcome::ended);
        EXPECT_TRUE(test::screen_matches(run.terminal.last_presented(), "closing.txt"));
        EXPECT_EQ(run.terminal.last_presented(), run.frame());
    }
}

}  // namespace
}  // namespace orbical
