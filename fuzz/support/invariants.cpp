/*
 * Bounds checks and text searches on a screen frame, shared by the fuzz targets. CheckedTerminal
 * applies the bounds to each frame it presents; the searches read rows through row_codes.
 */
#include "support/invariants.h"

#include "console/cp437.h"

namespace orbical::fuzz {

void check_frame(const Frame& frame) {
    const CursorState& c = frame.cursor;
    require(c.row >= 1 && c.row <= screen_rows, "cursor row outside 1-25");
    require(c.column >= 1 && c.column <= screen_columns, "cursor column outside 1-80");
    require(c.start_line >= 0 && c.start_line <= 31 && c.stop_line >= 0 && c.stop_line <= 31,
            "cursor scan lines outside 0-31");
    // One flag gathers the whole screen, so require runs once a frame, not once a cell.
    bool colours_in_range = true;
    for (const auto& row : frame.cells)
        for (const Cell& cell : row)
            colours_in_range = colours_in_range && cell.foreground <= 15 && cell.background <= 7;
    require(colours_in_range, "a cell's colours outside 0-15 on 0-7");
}

// The cells' codes are copied unconverted, so accented texts are sought as _cp literals.
std::string row_codes(const Frame& frame, int row) {
    std::string out;
    for (int column = 1; column <= screen_columns; ++column)
        out += static_cast<char>(frame.at(row, column).code);
    return out;
}

bool row_contains(const Frame& frame, int row, std::string_view codes) {
    return row_codes(frame, row).find(codes) != std::string::npos;
}

void CheckedTerminal::present(const Frame& frame) {
    check_frame(frame);
    test::PacedTerminal::present(frame);
}

bool shows_break_message(const Frame& frame) {
    const int at = frame.cursor.row;
    // Row 1 is refused first, since at - 1 would be row 0; rfind from 0 matches only at column 1.
    return at >= 2 &&
           row_codes(frame, at).rfind("Appuyez sur une touche pour retourner au système"_cp.str(),
                                      0) == 0 &&
           row_contains(frame, at - 1, "*Rupture*");
}

}  // namespace orbical::fuzz
