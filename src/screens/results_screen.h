// The last screen of the pointing sequence: the site as typed, the bearing and the
// elevation.
#pragma once

#include "state/program_state.h"

namespace orbical {

// Computes the look angles from the state's site and orbital position, shows them and
// returns after any key.
void show_results(ProgramState& state);

}  // namespace orbical
