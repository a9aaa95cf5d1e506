// A set of choices, each picked by one letter in either case: the main menu's items, the
// action bar's answers. One table per set holds what is drawn and what is matched.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "console/key.h"

namespace orbical {

template <typename Choice>
struct ChoiceRow {
    char letter;  // the capital; the small letter picks the same choice
    Choice choice;
    std::string_view text;  // code page 437 codes, as drawn
    int column;             // where the text begins
};

// The choice whose letter the key is, capital or small; nothing for any other key, and for
// every extended key whatever its scan code (F9 carries the code of C, PgDn that of Q).
template <typename Choice, std::size_t count>
std::optional<Choice> choice_for(const std::array<ChoiceRow<Choice>, count>& rows, Key key) {
    if (key.extended()) return std::nullopt;
    const int capital = key.code >= 'a' && key.code <= 'z' ? key.code - 'a' + 'A' : key.code;
    for (const ChoiceRow<Choice>& row : rows) {
        if (row.letter == capital) return row.choice;
    }
    return std::nullopt;
}

}  // namespace orbical
