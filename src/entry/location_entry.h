// The antenna site entry: longitude and latitude, each an integer and a decimal part.
#pragma once

#include "app/program_state.h"

namespace orbical {

// Edits the four site texts of the state, then the action bar; returns its answer, 1-8.
int enter_location(ProgramState& state);

}  // namespace orbical
