// The field parts of an entry screen, edited one after another.
#pragma once

#include <span>
#include <string>

#include "state/program_state.h"

namespace orbical {

struct FieldPart {
    int row;
    int column;
    int length;
    std::string ProgramState::*text;  // where the part's text is kept for the whole run
};

// Edits each part in yellow on blue, in order, from its kept text, and keeps what the
// editor returns. Shift+Tab goes back one part; on the first part it opens that part again.
void edit_field_parts(ProgramState& state, std::span<const FieldPart> parts);

}  // namespace orbical
