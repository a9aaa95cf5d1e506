// The in-place editor of one fixed-width field on the text screen.
#pragma once

#include <string>

#include "console/key.h"
#include "state/program_state.h"

namespace orbical {

// What the user left in a field, and the key that ended it: Enter, Tab or Shift+Tab.
struct EditedField {
    std::string text;
    Key last_key;
};

// Edits the field of `length` cells at (row, column), starting from initial_text, in the
// current colours, until the user ends it. The cursor is then hidden, just after the field.
EditedField edit_field(ProgramState& state, int row, int column, int length,
                       const std::string& initial_text);

}  // namespace orbical
