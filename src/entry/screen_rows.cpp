#include "entry/screen_rows.h"

#include "console/cp437.h"

namespace orbical {

void write_rows(TextConsole& console, std::initializer_list<ScreenRow> rows) {
    for (const ScreenRow& row : rows)
        console.write_line(std::string(row.column - 1, ' ') + row.text);
}

std::string double_line(int count) { return std::string(count, "═"_cp.view()[0]); }

}  // namespace orbical
