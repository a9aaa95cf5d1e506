/*
 * Writes rows downward from the cursor's current line, so callers draw their header first.
 */
#include "entry/screen_rows.h"

#include "screens/row_text.h"

namespace orbical {

void write_rows(TextConsole& console, std::initializer_list<ScreenRow> rows) {
    for (const ScreenRow& row : rows) console.write_line(at_column(row.column, row.text));
}

}  // namespace orbical
