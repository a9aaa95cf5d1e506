#include "screens/banner.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/program_run.h"
#include "support/screen_text.h"

namespace orbical {
namespace {

using test::Outcome;
using test::ProgramRun;

// The heads rely on the pending wrap: the first text after them must land at column 1 of
// the row right below, never a row further down.
TEST(ScreenHeads, NextOutputStartsRightBelowTheHead) {
    struct Case {
        const char* head;
        void (*draw)(TextConsole&);
        int next_row;
        bool cursor_visible;
    };
    const Case cases[] = {
        {"draw_banner", draw_banner, 5, false},
        {"show_plain_header", show_plain_header, 6, false},
        {"show_pointing_header", show_pointing_header, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        ProgramRun run;
        ASSERT_EQ(run.run([&](ProgramState& s) {
            c.draw(s.console);
            s.console.write_text("X");
        }),
                  Outcome::returned);
        EXPECT_EQ(run.state.console.read_cell(c.next_row, 1), 'X');
        EXPECT_EQ(run.frame().cursor.visible, c.cursor_visible);
        EXPECT_TRUE(test::colours_are(run.frame(), 1, 24, 7, 1));
    }
}

TEST(ScreenHeads, PointingHeaderShowsTheCursorAsAFullBlock) {
    ProgramRun run;
    ASSERT_EQ(run.run(show_pointing_header), Outcome::returned);
    EXPECT_EQ(run.frame().cursor.start_line, 0);
    EXPECT_EQ(run.frame().cursor.stop_line, 13);
}

// The credit box, wherever it starts, fills exactly three rows and leaves the output
// waiting to wrap at the end of its last row.
TEST(CreditBox, FillsThreeRowsFromTheCurrentOne) {
    ProgramRun run;
    ASSERT_EQ(run.run([](ProgramState& s) {
        s.console.set_colour(7, 1);
        s.console.clear_screen();
        s.console.move_cursor(20, 1);
        draw_credit_box(s.console);
    }),
              Outcome::returned);
    EXPECT_EQ(test::screen_row(run.frame(), 19).find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(test::text_rows(run.frame())[20],
              "║ Janvier 1991               "
              "Programme offert aux lecteurs de la revue "
              "DREVLAN ║");
    EXPECT_EQ(test::screen_row(run.frame(), 23).find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(run.state.console.cursor_row(), 22);
    EXPECT_EQ(run.state.console.cursor_column(), 81);
}

}  // namespace
}  // namespace orbical
