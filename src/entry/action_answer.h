// Acting on the action bar's answer: its keys come in pairs, a capital and a small letter
// doing the same.
#pragma once

#include "app/program_state.h"

namespace orbical {

// Runs a screen that ends with the action bar (it returns the answer, 1-8 in "CcVvRrFf")
// until the user goes on: C or c shows the screen again; V or v gives true, R or r false;
// F or f ends the program through quit_program.
bool run_until_go_on(ProgramState& state, int (*screen)(ProgramState&));

}  // namespace orbical
