// What the screen shows: 25 rows of 80 cells and the visible cursor.
#pragma once

#include <array>
#include <cstdint>

namespace orbical {

inline constexpr int screen_rows = 25;
inline constexpr int screen_columns = 80;
inline constexpr int window_rows = 24;  // the text window; row 25 lies outside it

struct Cell {
    std::uint8_t code = 32;       // code page 437
    std::uint8_t foreground = 7;  // 0-15
    std::uint8_t background = 0;  // 0-7
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct CursorState {
    int row = 1;     // 1-25
    int column = 1;  // 1-80: where the visible cursor stands (80 while a wrap is pending)
    bool visible = true;
    int start_line = 6;  // scan lines, 0 at the top of the cell
    int stop_line = 7;
    friend bool operator==(const CursorState&, const CursorState&) = default;
};

struct Frame {
    std::array<std::array<Cell, screen_columns>, screen_rows> cells{};
    CursorState cursor;

    // 1-based, as everywhere in the program.
    const Cell& at(int row, int column) const { return cells[row - 1][column - 1]; }
    Cell& at(int row, int column) { return cells[row - 1][column - 1]; }
    friend bool operator==(const Frame&, const Frame&) = default;
};

}  // namespace orbical
