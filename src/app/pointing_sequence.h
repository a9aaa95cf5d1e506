// Menu item C: procedure, antenna site, satellite, results.
#pragma once

#include "state/program_state.h"

namespace orbical {

// Returns when control goes back to the main menu; F in an action bar ends the program.
void run_pointing_sequence(ProgramState& state);

}  // namespace orbical
