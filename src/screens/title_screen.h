// The first screen: the program's name in block letters, the dish, the sub-title.
#pragma once

#include "state/program_state.h"

namespace orbical {

// Draws the title screen and returns after any key, extended keys included.
void show_title_screen(ProgramState& state);

}  // namespace orbical
