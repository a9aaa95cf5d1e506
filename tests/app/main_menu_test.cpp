#include "app/main_menu.h"

#include <gtest/gtest.h>

#include "console/cp437.h"
#include "console/keys.h"
#include "support/program_run.h"
#include "support/screen_text.h"

namespace orbical {
namespace {

using testing::Outcome;
using testing::ProgramRun;

// The menu as first drawn, as the terminal shows it while the menu waits.
Frame first_drawing() {
    ProgramRun run;
    EXPECT_EQ(run.run([](ProgramState& s) { show_main_menu(s); }), Outcome::waiting);
    return run.terminal.last_presented();
}

TEST(MainMenu, MatchesTheGoldenScreen) {
    const Frame shown = first_drawing();
    EXPECT_TRUE(testing::screen_matches(shown, "main_menu.txt"));
    EXPECT_TRUE(testing::colours_are(shown, 1, 24, 7, 1));
    EXPECT_FALSE(shown.cursor.visible);
    EXPECT_EQ(shown.cursor.row, 19);
    EXPECT_EQ(shown.cursor.column, 66);
}

// The key comes back as typed: the main loop, not the menu, pairs the cases.
TEST(MainMenu, AcceptsTheTenItemKeysAsTyped) {
    for (const char key : std::string("EeCcLlAaQq")) {
        SCOPED_TRACE(key);
        ProgramRun run({std::string(1, key)});
        std::string result;
        ASSERT_EQ(run.run([&](ProgramState& s) { result = show_main_menu(s); }), Outcome::returned);
        EXPECT_EQ(result, std::string(1, key));
        EXPECT_EQ(run.state.menu_key, result);
        EXPECT_EQ(run.terminal.bells(), 0);
        EXPECT_FALSE(run.frame().cursor.visible);
    }
}

// F7, F9 and PgDn carry the scan codes of "A", "C" and "Q": extended keys are refused
// whatever their code.
TEST(MainMenu, RefusedKeysBeepOnceAndLeaveTheScreenAsFirstDrawn) {
    const Frame first = first_drawing();
    const struct {
        const char* name;
        std::string key;
    } refused[] = {
        {"F7", extended_key(scan::f1 + 6)},
        {"F9", extended_key(scan::f1 + 8)},
        {"PgDn", extended_key(scan::page_down)},
        {"Left", extended_key(scan::left)},
        {"Alt+E", extended_key(18)},
        {"Enter", char_key(key_enter)},
        {"Escape", char_key(key_escape)},
        {"space", " "},
        {"digit", "1"},
        {"other letter", "x"},
        {"other capital", "M"},
        {"accented letter", "é"_cp.str()},
    };
    ASSERT_EQ(extended_key(scan::f1 + 6)[1], 'A');
    ASSERT_EQ(extended_key(scan::f1 + 8)[1], 'C');
    ASSERT_EQ(extended_key(scan::page_down)[1], 'Q');
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        ProgramRun run({c.key});
        ASSERT_EQ(run.run([](ProgramState& s) { show_main_menu(s); }), Outcome::waiting);
        EXPECT_EQ(run.terminal.bells(), 1);
        EXPECT_EQ(run.terminal.last_presented(), first);
    }
}

TEST(MainMenu, KeepsWaitingAfterAnyNumberOfRefusals) {
    ProgramRun run({"x", extended_key(scan::f1 + 8), "9", "\r", "l"});
    std::string result;
    ASSERT_EQ(run.run([&](ProgramState& s) { result = show_main_menu(s); }), Outcome::returned);
    EXPECT_EQ(result, "l");
    EXPECT_EQ(run.terminal.bells(), 4);
    EXPECT_TRUE(testing::screen_matches(run.frame(), "main_menu.txt"));
}

}  // namespace
}  // namespace orbical
