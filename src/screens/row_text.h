// Screen rows as the screens write them: one text from column 1, leading blanks included.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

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
// n copies of the one-character text glyph.
inline std::string repeated(int n, std::string_view glyph) {
    return std::string(static_cast<std::size_t>(n), glyph.front());
}

}  // namespace orbical
