// The line of four choices on row 23 that closes the procedure and entry screens.
#pragma once

#include "state/program_state.h"

namespace orbical {

// The four choices, in the order of the bar, by their letters C, V, R and F in either case.
enum class Action {
    again,   // Correction: the screen once more
    go_on,   // Validation
    back,    // Retour Menu Principal
    finish,  // Fin programme
};

// Row 23: the four choices in green on black and the marker ◄◘► in light green.
void draw_action_bar(TextConsole& console);
// Blanks row 23 and row 24 up to column 79 in green on black, then shows the cursor at
// row 24, column 80.
void clear_action_bar(TextConsole& console);
// Draws the bar, waits for one of C c V v R r F f, removes the bar and returns the choice.
// Every other key, extended keys included, beeps.
Action ask_action(ProgramState& state);

}  // namespace orbical
