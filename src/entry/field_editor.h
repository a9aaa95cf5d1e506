// The in-place editor of one fixed-width field on the text screen.
#pragma once

#include <string>

#include "state/program_state.h"

namespace orbical {

// Edits the field of `length` cells at (row, column), starting from initial_text, in the
// current colours; returns the text when the user ends the field. The ending key stays in
// state.last_key: Enter, Tab or Shift+Tab. The cursor is then
// hidden, just after the field.
std::string edit_field(ProgramState& state, int row, int column, int length,
                       const std::string& initial_text);

}  // namespace orbical
