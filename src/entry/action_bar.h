// The line of four choices on row 23 that closes the procedure and entry screens.
#pragma once

#include "app/program_state.h"

namespace orbical {

// Row 23: the four choices in green on black and the marker ◄◘► in light green.
void draw_action_bar(ProgramState& state);
// Blanks row 23 and row 24 up to column 79 in green on black, then shows the cursor at
// row 24, column 80.
void clear_action_bar(ProgramState& state);
// Draws the bar, waits for one of C c V v R r F f, removes the bar and returns the key's
// position in "CcVvRrFf" (1-8). Every other key, extended keys included, beeps.
int ask_action(ProgramState& state);

}  // namespace orbical
