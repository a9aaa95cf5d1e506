// The screen that opens the pointing sequence, closed by the action bar.
#pragma once

#include "entry/action_bar.h"
#include "state/program_state.h"

namespace orbical {

// Draws the screen and returns the action bar's answer.
Action show_procedure(ProgramState& state);

}  // namespace orbical
