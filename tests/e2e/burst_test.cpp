// Keys that arrive together, as a script, send-keys or a paste sends them (many bytes in one
// read), all arrive: at the satellite prompt the line shows them as if typed one by one.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/program_steps.h"
#include "support/scratch.h"
#include "support/tmux_session.h"

namespace orbical::e2e {
namespace {

using namespace std::chrono_literals;

// The prompt stands in row 23 from column 50, "? " in columns 65-66: the typed line starts in
// column 67, so 14 characters fit in row 23 and the rest wraps, scrolling rows 2-24 up at the
// bottom.
const std::string prompt = std::string(49, ' ') + "Votre choix :  ? ";
constexpr std::size_t first_row_room = 14;

// The rows the prompt and the line fill once it has been typed, down to row 24, and the
// cursor, from the rules above.
struct Expected {
    std::vector<std::string> rows;  // the last one is row 24
    int cursor_row, cursor_column;
};

Expected typed_line(const std::string& line) {
    std::vector<std::string> rows = {prompt + line.substr(0, first_row_room)};
    for (std::size_t at = first_row_room; at < line.size(); at += 80)
        rows.push_back(line.substr(at, 80));
    return {rows, 24, static_cast<int>(rows.back().size()) + 1};
}

TEST(BurstEndToEnd, AWholeBurstArrivesAtTheSatellitePrompt) {
    std::string long_line;
    for (int i = 0; i < 255; ++i) long_line += "0123456789abcdefghijklmnopqrstuvwxyz"[i % 36];
    const std::vector<std::pair<const char*, std::string>> bursts = {
        {"3 and 19 x", "3" + std::string(19, 'x')},
        {"a line of 255", long_line},
    };
    for (const auto& [what, burst] : bursts) {
        SCOPED_TRACE(what);
        Scratch scratch;
        TmuxSession session(shell_quote(ORBICAL_BINARY));
        session.record_bells(scratch.file("bells"));
        open_location_screen(session);
        session.send_text("6");
        session.send_keys({"Enter", "Enter"});
        session.send_text("48");
        session.send_keys({"Enter", "Enter"});
        session.send_text("V");
        ASSERT_TRUE(session.wait_for_text("Votre choix :  ?"));

        session.send_text(burst);  // one write to the terminal
        const Expected expected = typed_line(burst);
        const bool shown = session.wait_until([&](const std::vector<std::string>& rows) {
            return rows.size() >= 24 && rows[23] == expected.rows.back();
        });
        std::this_thread::sleep_for(300ms);  // time for a bell to be told
        const std::vector<std::string> rows = session.rows();
        ASSERT_TRUE(shown) << "row 24: " << (rows.size() >= 24 ? rows[23] : "");
        const auto below = rows.begin() + 24;
        EXPECT_EQ(std::vector<std::string>(below - std::ssize(expected.rows), below),
                  expected.rows);
        const TmuxSession::Cursor cursor = session.cursor();
        EXPECT_EQ(cursor.row, expected.cursor_row);
        EXPECT_EQ(cursor.column, expected.cursor_column);
        EXPECT_EQ(scratch.read("bells"), "") << "a key was refused";
    }
}

}  // namespace
}  // namespace orbical::e2e
