/*
 * Runs one screen description through fresh program runs, first without keys to check the drawing,
 * then once per listed key to check how the wait ends. A fresh run each time keeps one key's
 * effects out of the next check.
 */
#include "support/information_screen.h"

#include <gtest/gtest.h>

#include "support/program_run.h"
#include "support/screen_text.h"

namespace orbical::test {

namespace {

void expect_cursor(const CursorState& cursor, const CursorSeen& seen) {
    EXPECT_EQ(cursor.visible, seen.visible);
    if (seen.at) {
        EXPECT_EQ(cursor.row, seen.at->row);
        EXPECT_EQ(cursor.column, seen.at->column);
    }
    if (seen.full_block) {
        EXPECT_EQ(cursor.start_line, 0);
        EXPECT_EQ(cursor.stop_line, 13);
    }
}

}  // namespace

void PrintTo(const InformationScreen& screen, std::ostream* out) {
    *out << screen.name;
}

void expect_information_screen(const InformationScreen& screen) {
    // An empty key list means the screen must return by itself, which also decides the outcome
    // expected and the frame examined below.
    const bool waits = !screen.any_keys.empty();
    {
        SCOPED_TRACE("drawn, no key given");
        ProgramRun run;
        // A wrong outcome leaves the whole function here, so the key runs are skipped too.
        ASSERT_EQ(run.run(screen.show), waits ? Outcome::waiting : Outcome::returned);
        // While the screen waits, the user sees what the terminal was last given.
        const Frame& shown = waits ? run.terminal.last_presented() : run.frame();
        EXPECT_TRUE(screen_matches(shown, screen.golden));
        EXPECT_TRUE(colours_are(shown, 1, window_rows, 7, 1));
        expect_cursor(shown.cursor, screen.drawn);
        if (screen.writes_next) {
            EXPECT_EQ(run.state.console.cursor_row(), screen.writes_next->row);
            EXPECT_EQ(run.state.console.cursor_column(), screen.writes_next->column);
        }
        EXPECT_EQ(run.terminal.bells(), 0);
    }
    for (const Key key : screen.any_keys) {
        SCOPED_TRACE("after the key " + ::testing::PrintToString(key));
        ProgramRun run({key});
        ASSERT_EQ(run.run(screen.show), Outcome::returned);
        // Nothing left in the queue shows that the screen took the key before it returned.
        EXPECT_EQ(run.terminal.keys_left(), 0u);
        EXPECT_EQ(run.terminal.bells(), 0);
        expect_cursor(run.frame().cursor, screen.after_key);
    }
}

}  // namespace orbical::test
