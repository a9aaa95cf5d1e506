#include "screens/row_text.h"

namespace orbical {

std::string row_text(std::initializer_list<Placed> pieces) {
    std::string row;
    for (const Placed& piece : pieces) {
        row.resize(static_cast<std::size_t>(piece.column - 1), ' ');
        row += piece.text;
    }
    return row;
}

}  // namespace orbical
