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

// Writes each row, leading blanks included, then a line end.
void write_rows(TextConsole& console, std::initializer_list<ScreenRow> rows);

}  // namespace orbical
