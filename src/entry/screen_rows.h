// The body rows of a screen, each one text written from column 1 and ended by a line end.
#pragma once

#include <initializer_list>
#include <string>

#include "console/text_console.h"

namespace orbical {

struct ScreenRow {
    int column;        // where the first visible character stands
    std::string text;  // without its leading blanks
};

// Writes each row as its leading blanks and its text, then a line end.
void write_rows(TextConsole& console, std::initializer_list<ScreenRow> rows);

// count double horizontal lines, as the screens underline their titles.
std::string double_line(int count);

}  // namespace orbical
