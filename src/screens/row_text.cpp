/*
 * Turns column positions into leading blanks, so a row goes out as one string and needs no cursor
 * moves.
 */
#include "screens/row_text.h"

namespace orbical {

std::string row_text(std::initializer_list<Placed> pieces) {
    std::string row;
    for (const Placed& piece : pieces) {
        // Pads to just before the piece: 26 characters placed at column 10 make a row of 35, and a
        // next piece at column 52 pads it to 51. A column inside the text already placed would cut
        // that text.
        row.resize(static_cast<std::size_t>(piece.column - 1), ' ');
        row += piece.text;
    }
    return row;
}

void write_row(TextConsole& console, int column, std::string_view text) {
    console.write_line(at_column(column, text));
}

void write_rows(TextConsole& console, std::initializer_list<ScreenRow> rows) {
    for (const ScreenRow& row : rows) write_row(console, row.column, row.text);
}

}  // namespace orbical
