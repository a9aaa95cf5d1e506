// The screen that opens the pointing sequence, closed by the action bar.
#pragma once

#include "app/program_state.h"

namespace orbical {

// The action bar's answer, 1-8 (the position of the key in "CcVvRrFf").
int show_procedure(ProgramState& state);

}  // namespace orbical
