// The screen left on the display when the program ends.
#pragma once

#include "app/program_state.h"

namespace orbical {

// Draws it and returns at once, the cursor shown as a full block at the end of row 12.
void show_closing_screen(ProgramState& state);

}  // namespace orbical
