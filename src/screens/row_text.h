// Screen rows as the screens write them: one text from column 1, leading blanks included.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "console/text_console.h"

namespace orbical {

// A text whose first character stands in the given column (1-based).
struct Placed {
    int column;
    std::string_view text;
};

// The pieces at their columns, blanks before and between them. The pieces come in column
// order and do not overlap.
std::string row_text(std::initializer_list<Placed> pieces);
inline std::string at_column(int column, std::string_view text) {
    return row_text({{column, text}});
}

// A body row of a screen: one text written from column 1, its first visible character in
// the given column. A row of several pieces is {1, row_text(...)}.
struct ScreenRow {
    int column;
    std::string_view text;  // without its leading blanks; lives as long as the call
};

// Writes each row's text from column 1, leading blanks included, then a line end: the one way
// the screens write their rows.
void write_row(TextConsole& console, int column, std::string_view text);
void write_rows(TextConsole& console, std::initializer_list<ScreenRow> rows);

}  // namespace orbical
