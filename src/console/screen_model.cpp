/*
 * Applies characters, control codes and cursor moves to a frame of coloured cells. Codes sent to
 * put either move the cursor, clear the window or end up in glyph, which writes one cell in the
 * current colours. Each position change goes through place, and line_end scrolls the window once
 * its last row is used up.
 */
#include "console/screen_model.h"

#include <algorithm>

#include "console/control_codes.h"

namespace orbical {

// column_ may be one past the last column, meaning a wrap is pending, while the frame's cursor
// then stays on the last column. Callers keep the row in range.
void ScreenModel::place(int row, int column) {
    row_ = row;
    column_ = column;
    frame_.cursor.row = row;
    frame_.cursor.column = std::min(column, screen_columns);
}

void ScreenModel::clear() {
    for (int r = 1; r <= window_rows; ++r) {
        for (auto& cell : frame_.cells[r - 1]) cell = Cell{32, foreground_, background_};
    }
    place(1, 1);
}

void ScreenModel::set_colour(int foreground, int background) {
    foreground_ = static_cast<unsigned char>(foreground & 15);
    background_ = static_cast<unsigned char>(background & 7);
}

void ScreenModel::move_cursor(int row, int column) {
    place(std::clamp(row, 1, screen_rows), std::clamp(column, 1, screen_columns));
}

// Unlike move_cursor, lets column 81 through, so a pending wrap can be put back.
void ScreenModel::set_position(int row, int column) {
    place(std::clamp(row, 1, screen_rows), std::clamp(column, 1, screen_columns + 1));
}

void ScreenModel::set_cursor_lines(int start_line, int stop_line) {
    frame_.cursor.start_line = std::clamp(start_line, 0, 31);
    frame_.cursor.stop_line = std::clamp(stop_line, 0, 31);
}

void ScreenModel::fit(std::size_t length) {
    // At column 75 there is room for 6: a length of 7 starts a new line. In column 1 a new line
    // would gain nothing.
    const auto room = static_cast<std::size_t>(screen_columns + 1 - column_);
    if (length > room && column_ != 1) line_end();
}

void ScreenModel::put(unsigned char code) {
    switch (code) {
        case control::bell:
            return;
        case control::tab:
            // Writes at least one blank, so a tab in column 1 goes on to column 9.
            do glyph(' ');
            while ((column_ - 1) % 8 != 0);
            return;
        case control::line_feed:
        case control::carriage_return:
            line_end();
            return;
        case control::home:
            place(1, 1);
            return;
        case control::form_feed:
            clear();
            return;
        case control::cursor_right:
            if (column_ < screen_columns)
                place(row_, column_ + 1);
            else if (row_ < window_rows)
                place(row_ + 1, 1);
            else
                place(row_, screen_columns);
            return;
        case control::cursor_left:
            // From a pending wrap this only steps back to column 80.
            if (column_ > 1)
                place(row_, column_ - 1);
            else if (row_ > 1 && row_ < screen_rows)
                place(row_ - 1, screen_columns);
            return;
        case control::cursor_up:
            if (row_ > 1 && row_ < screen_rows) place(row_ - 1, column_);
            return;
        case control::cursor_down:
            if (row_ < window_rows) place(row_ + 1, column_);
            return;
        default:
            glyph(code);
    }
}

void ScreenModel::glyph(unsigned char code) {
    // The wrap waits for the next character, so filling the last cell of row 24 does not scroll
    // yet.
    if (column_ > screen_columns) line_end();
    frame_.at(row_, column_) = Cell{code, foreground_, background_};
    place(row_, column_ + 1);
}

void ScreenModel::line_end() {
    if (row_ < window_rows) {
        place(row_ + 1, 1);
        return;
    }
    // On row 24, and on row 25 which lies outside the window, the window scrolls.
    scroll_window();
    place(window_rows, 1);
}

void ScreenModel::scroll_window() {
    // Goes from the top down, so each row is copied before it is overwritten.
    for (int r = 1; r < window_rows; ++r) frame_.cells[r - 1] = frame_.cells[r];
    for (auto& cell : frame_.cells[window_rows - 1]) cell = Cell{32, foreground_, background_};
}

void ScreenModel::next_zone() {
    const int c = column_ - 1;
    const int n = 14 - c % 14;
    // A zone is used only if all its 14 columns fit: column 43 moves to 57, but from 57 the next
    // would start at 71, so the line ends instead.
    if (screen_columns - c >= n + 14) {
        for (int i = 0; i < n; ++i) glyph(' ');
    } else if (column_ != 1) {
        line_end();
    }
}

int ScreenModel::read_cell(int row, int column) const {
    const int code = frame_.at(row, column).code;
    return code == 0 ? 32 : code;
}

}  // namespace orbical
