// The antenna site entry: longitude and latitude, each an integer and a decimal part.
#pragma once

#include "entry/action_bar.h"
#include "state/program_state.h"

namespace orbical {

// Edits the four site texts of the state, then the action bar; returns its answer.
Action enter_location(ProgramState& state);

}  // namespace orbical
