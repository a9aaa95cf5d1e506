/*
 * Runs show_main_menu on a scripted terminal and checks what it draws, which keys it takes and
 * what it returns. A run ends as returned once an item's key is read, or as waiting when the
 * script holds no more keys. The refusal test compares each screen with the drawing left by an
 * empty script, while the first and last tests use the golden file.
 */
#include "app/main_menu.h"

#include <gtest/gtest.h>

#include "console/cp437.h"
#include "console/key.h"
#include "support/program_run.h"
#include "support/screen_text.h"

namespace orbical {
namespace {

using test::Outcome;
using test::ProgramRun;

// The menu as first drawn, as the terminal shows it while the menu waits.
Frame first_drawing() {
    // No key is scripted, so the run stops at the menu's first wait. The frame is returned by
    // value and so outlives the run.
    ProgramRun run;
    EXPECT_EQ(run.run([](ProgramState& s) { show_main_menu(s); }), Outcome::waiting);
    return run.terminal.last_presented();
}

TEST(MainMenu, MatchesTheGoldenScreen) {
    const Frame shown = first_drawing();
    EXPECT_TRUE(test::screen_matches(shown, "main_menu.txt"));
    EXPECT_TRUE(test::colours_are(shown, 1, 24, 7, 1));
    EXPECT_FALSE(shown.cursor.visible);
    EXPECT_EQ(shown.cursor.row, 19);
    EXPECT_EQ(shown.cursor.column, 66);
}

// The key comes back as typed; a capital and a small letter choose the same item.
TEST(MainMenu, AcceptsTheTenItemKeysAsTyped) {
    const std::string items = "EeCcLlAaQq";
    const MenuChoice choices[] = {MenuChoice::explanations, MenuChoice::pointing,
                                  MenuChoice::satellite_list, MenuChoice::notice, MenuChoice::quit};
    // Two keys share one choice: E and e, at 0 and 1, both give choices[0], and q, at 9, gives
    // choices[4]. Both lists must keep the same order.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const char key = items[i];
        SCOPED_TRACE(key);
        ProgramRun run({char_key(key)});
        MenuAnswer result{};
        ASSERT_EQ(run.run([&](ProgramState& s) { result = show_main_menu(s); }), Outcome::returned);
        EXPECT_EQ(result.choice, choices[i / 2]);
        EXPECT_EQ(result.menu_key, std::string(1, key));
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
        Key key;
    } refused[] = {
        {"F7", extended_key(scan::f1 + 6)},
        {"F9", extended_key(scan::f1 + 8)},
        {"PgDn", extended_key(scan::page_down)},
        {"Left", extended_key(scan::left)},
        {"Alt+E", extended_key(18)},
        {"Enter", keys::enter},
        {"Escape", keys::escape},
        {"space", char_key(' ')},
        {"digit", char_key('1')},
        {"other letter", char_key('x')},
        {"other capital", char_key('M')},
        {"accented letter", char_key("é"_cp.view()[0])},
    };
    // These hold the cases to their purpose: with other scan codes, F7, F9 and PgDn would no
    // longer collide with the letters of items, and a menu that ignored the extended flag could
    // pass.
    ASSERT_EQ(extended_key(scan::f1 + 6).scan, 'A');
    ASSERT_EQ(extended_key(scan::f1 + 8).scan, 'C');
    ASSERT_EQ(extended_key(scan::page_down).scan, 'Q');
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        // A new run for each key starts the bell count at zero, so one bell belongs to this key
        // alone.
        ProgramRun run({c.key});
        ASSERT_EQ(run.run([](ProgramState& s) { show_main_menu(s); }), Outcome::waiting);
        EXPECT_EQ(run.terminal.bells(), 1);
        EXPECT_EQ(run.terminal.last_presented(), first);
    }
}

TEST(MainMenu, KeepsWaitingAfterAnyNumberOfRefusals) {
    ProgramRun run(
        {char_key('x'), extended_key(scan::f1 + 8), char_key('9'), keys::enter, char_key('l')});
    MenuAnswer result{};
    ASSERT_EQ(run.run([&](ProgramState& s) { result = show_main_menu(s); }), Outcome::returned);
    EXPECT_EQ(result.choice, MenuChoice::satellite_list);
    // x, F9, 9 and Enter ring once each; l then returns without a bell.
    EXPECT_EQ(run.terminal.bells(), 4);
    EXPECT_TRUE(test::screen_matches(run.frame(), "main_menu.txt"));
}

}  // namespace
}  // namespace orbical
