// A screen that ends with the action bar, shown until the user decides.
#pragma once

#include "entry/action_bar.h"
#include "state/program_state.h"

namespace orbical {

// Runs the screen again as long as its answer is Correction; returns the answer that ends
// it: go on, back to the main menu, or finish the program (the caller ends it).
Action run_until_answered(ProgramState& state, Action (*screen)(ProgramState&));

}  // namespace orbical
