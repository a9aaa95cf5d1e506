// The conditions under which the program may be used and passed on.
#pragma once

#include "state/program_state.h"

namespace orbical {

// Draws the notice and returns after any key, extended keys included, with the cursor shown
// as a full block.
void show_notice(ProgramState& state);

}  // namespace orbical
