// The built program in a real terminal: title, menu, the information items, the way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/screen_text.h"
#include "support/tmux_session.h"

namespace orbical {
namespace {

using e2e::TmuxSession;

// The shell tells the exit status on the row below the program's last output, which leaves
// the program's own screen as it was.
std::string program_then_status() {
    return e2e::shell_quote(ORBICAL_BINARY) + "; echo \"fin $?\"; sleep 60";
}

// Rows 1-24 of the pane against the expected rows; row 25 is the terminal's own.
::testing::AssertionResult pane_shows(TmuxSession& session,
                                      const std::vector<std::string>& expected) {
    const auto same = test::rows_match(session.rows(), expected, 24);
    if (same) return same;
    return ::testing::AssertionFailure() << "the pane differs:\n" << same.message();
}

// Sends the keys, then waits until the pane shows the text and then the whole golden screen
// (the first sign of a screen may come before its last row).
void step(TmuxSession& session, const std::vector<std::string>& keys, const std::string& text,
          const std::string& golden) {
    SCOPED_TRACE(golden);
    if (!keys.empty()) session.send_keys(keys);
    ASSERT_TRUE(session.wait_for_text(text)) << "no \"" << text << "\" on the screen";
    const auto expected = test::golden_rows(golden);
    ASSERT_TRUE(session.wait_until([&](const std::vector<std::string>&) {
        return static_cast<bool>(pane_shows(session, expected));
    })) << pane_shows(session, expected);
}

// Q ends the program with status 0 and the closing screen stays on the terminal.
void quit_and_check(TmuxSession& session, const std::string& key) {
    session.send_keys({key});
    ASSERT_TRUE(session.wait_for_text("fin ")) << "the program did not end";
    auto expected = test::golden_rows("closing.txt");
    expected[12] = "fin 0";
    EXPECT_TRUE(pane_shows(session, expected));
}

TEST(MenuEndToEnd, VisitsEveryInformationItemThenQuits) {
    TmuxSession session(program_then_status());
    step(session, {}, "RADIO et TELEVISION", "title.txt");
    EXPECT_FALSE(session.cursor().visible);
    step(session, {"x"}, "M E N U", "main_menu.txt");
    step(session, {"E"}, "remarque:", "explanations.txt");
    step(session, {"Left"}, "M E N U", "main_menu.txt");
    step(session, {"l"}, "Liste des Satellites", "satellite_list_page.txt");
    step(session, {"F1"}, "M E N U", "main_menu.txt");
    step(session, {"A"}, "ATTENTION", "notice.txt");
    step(session, {"Enter"}, "M E N U", "main_menu.txt");
    quit_and_check(session, "Q");
}

// F7, F9 and PgDn reach the program with the scan codes of A, C and Q: none of them may act
// as the letter, so the first item seen after them is the one typed next.
TEST(MenuEndToEnd, RefusedKeysDoNothing) {
    TmuxSession session(program_then_status());
    step(session, {}, "RADIO et TELEVISION", "title.txt");
    step(session, {"Down"}, "M E N U", "main_menu.txt");
    step(session, {"F7", "F9", "PageDown", "z", "Space", "9", "a"}, "ATTENTION", "notice.txt");
    step(session, {"x"}, "M E N U", "main_menu.txt");
    quit_and_check(session, "q");
}

}  // namespace
}  // namespace orbical
