// The location entry screen in the real program: fields in yellow on blue with their fill
// dots while edited, Shift+Tab back a field, blanks instead of dots once a field ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/pane_cells.h"
#include "support/program_steps.h"
#include "support/tmux_session.h"

namespace orbical::e2e {
namespace {

// The program's colours as tmux holds them with a 16-colour terminal (no COLORTERM).
const std::string yellow = "bright:3";
const std::string light_grey = "ansi:7";
const std::string blue = "ansi:4";

// The glyphs of cells first..last (1-based) of a row of the decoded pane.
std::string glyphs(const std::vector<std::vector<PaneCell>>& pane, int row, int first, int last) {
    std::string out;
    const auto& cells = pane.at(static_cast<std::size_t>(row - 1));
    for (int c = first; c <= last; ++c) {
        const std::size_t i = static_cast<std::size_t>(c - 1);
        out += i < cells.size() ? cells[i].glyph : " ";
    }
    return out;
}

::testing::AssertionResult colours(const std::vector<std::vector<PaneCell>>& pane, int row,
                                   int first, int last, const std::string& foreground,
                                   const std::string& background) {
    const auto& cells = pane.at(static_cast<std::size_t>(row - 1));
    for (int c = first; c <= last; ++c) {
        const std::size_t i = static_cast<std::size_t>(c - 1);
        if (i >= cells.size() || cells[i].foreground != foreground ||
            cells[i].background != background)
            return ::testing::AssertionFailure() << "row " << row << " column " << c << " is not "
                                                 << foreground << " on " << background;
    }
    return ::testing::AssertionSuccess();
}

// Waits until row 11, columns 60-66 of the pane read `field`.
bool longitude_shows(TmuxSession& session, const std::string& field) {
    return session.wait_until([&](const std::vector<std::string>&) {
        return glyphs(pane_cells(session.rows_with_escapes()), 11, 60, 66) == field;
    });
}

TEST(EntryEndToEnd, LocationFieldsEditInYellowWithDotsAndStepBack) {
    TmuxSession session(std::string("env -u COLORTERM ") + ORBICAL_BINARY);
    ASSERT_NO_FATAL_FAILURE(open_location_screen(session));
    ASSERT_TRUE(longitude_shows(session, "....,.."));

    session.send_text("12");
    ASSERT_TRUE(longitude_shows(session, "12..,.."));
    auto pane = pane_cells(session.rows_with_escapes());
    EXPECT_TRUE(colours(pane, 11, 60, 63, yellow, blue)) << "typed characters and dots";
    EXPECT_TRUE(colours(pane, 11, 64, 66, light_grey, blue)) << "the comma and the next part";
    auto cursor = session.cursor();
    EXPECT_EQ(cursor.row, 11);
    EXPECT_EQ(cursor.column, 62);
    EXPECT_TRUE(cursor.visible);

    // Enter ends the integer part: its dots become blanks, the decimal part opens.
    session.send_keys({"Enter"});
    ASSERT_TRUE(longitude_shows(session, "12  ,.."));
    pane = pane_cells(session.rows_with_escapes());
    EXPECT_TRUE(colours(pane, 11, 60, 63, yellow, blue));
    EXPECT_TRUE(colours(pane, 11, 65, 66, yellow, blue));
    cursor = session.cursor();
    EXPECT_EQ(cursor.column, 65);

    // Shift+Tab on the decimal part's first cell goes back to the integer part.
    session.send_keys({"BTab"});
    ASSERT_TRUE(longitude_shows(session, "12..,  "));
    cursor = session.cursor();
    EXPECT_EQ(cursor.row, 11);
    EXPECT_EQ(cursor.column, 60);

    session.send_keys({"End"});
    session.send_text("3");
    session.send_keys({"Enter"});
    session.send_text("5");
    session.send_keys({"Enter"});
    ASSERT_TRUE(longitude_shows(session, "123 ,5 "));

    session.send_keys({"Enter", "Enter"});
    ASSERT_TRUE(session.wait_for_text("[F]in programme"));
    session.send_text("F");
    EXPECT_EQ(session.wait_for_exit(), 0);
}

}  // namespace
}  // namespace orbical::e2e
