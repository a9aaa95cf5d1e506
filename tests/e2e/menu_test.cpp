// The built program in a real terminal: title, menu, the information items, the way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/screen_text.h"
#include "support/tmux_session.h"

namespace orbical {
namespace {

using e2e::TmuxSession;

// Rows 1-24 of the pane against a golden screen; row 25 is the terminal's own.
::testing::AssertionResult pane_matches(TmuxSession& session, const std::string& golden) {
    const auto expected = testing::golden_rows(golden);
    std::vector<std::string> actual = session.rows();
    actual.resize(25);
    std::string diff;
    for (int r = 0; r < 24; ++r) {
        if (actual[r] != expected[r])
            diff += "row " + std::to_string(r + 1) + "\n  expected: [" + expected[r] +
                    "]\n  actual:   [" + actual[r] + "]\n";
    }
    if (diff.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << golden << " differs:\n" << diff;
}

// Sends the keys, then waits until the pane shows the text and matches the golden screen.
void step(TmuxSession& session, const std::vector<std::string>& keys, const std::string& text,
          const std::string& golden) {
    SCOPED_TRACE(golden);
    if (!keys.empty()) session.send_keys(keys);
    ASSERT_TRUE(session.wait_for_text(text)) << "no \"" << text << "\" on the screen";
    // The first sign of the screen may come before its last row; let the frame finish.
    ASSERT_TRUE(session.wait_until([&](const std::vector<std::string>&) {
        return static_cast<bool>(pane_matches(session, golden));
    })) << pane_matches(session, golden);
}

TEST(MenuEndToEnd, VisitsEveryInformationItemThenQuits) {
    TmuxSession session(ORBICAL_BINARY);
    step(session, {}, "RADIO et TELEVISION", "title.txt");
    step(session, {"x"}, "M E N U", "main_menu.txt");
    step(session, {"E"}, "remarque:", "explanations.txt");
    step(session, {"Left"}, "M E N U", "main_menu.txt");
    step(session, {"l"}, "Liste des Satellites", "satellite_list_page.txt");
    step(session, {"F1"}, "M E N U", "main_menu.txt");
    step(session, {"A"}, "ATTENTION", "notice.txt");
    step(session, {"Enter"}, "M E N U", "main_menu.txt");
    session.send_keys({"Q"});
    const auto status = session.wait_for_exit();
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    EXPECT_EQ(*status, 0);
    // The closing screen stays on the terminal after the end.
    EXPECT_TRUE(pane_matches(session, "closing.txt"));
}

// F7, F9 and PgDn reach the program with the scan codes of A, C and Q: none of them may act
// as the letter, so the first item seen after them is the one typed next.
TEST(MenuEndToEnd, RefusedKeysDoNothing) {
    TmuxSession session(ORBICAL_BINARY);
    step(session, {}, "RADIO et TELEVISION", "title.txt");
    step(session, {"Down"}, "M E N U", "main_menu.txt");
    step(session, {"F7", "F9", "PageDown", "z", "Space", "9", "Escape", "a"}, "ATTENTION",
         "notice.txt");
    step(session, {"x"}, "M E N U", "main_menu.txt");
    session.send_keys({"q"});
    const auto status = session.wait_for_exit();
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    EXPECT_EQ(*status, 0);
}

}  // namespace
}  // namespace orbical
