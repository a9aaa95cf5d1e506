// The formulas of the computation and the angle conventions; the one screen without banner.
#pragma once

#include "state/program_state.h"

namespace orbical {

// Draws the screen and returns after any key, extended keys included.
void show_explanations(ProgramState& state);

}  // namespace orbical
