/*
 * The closing screen comes first because end_program does not come back.
 */
#include "app/quit_program.h"

#include "screens/closing_screen.h"

namespace orbical {

void quit_program(ProgramState& state) {
    show_closing_screen(state.console);
    state.console.end_program();
}

}  // namespace orbical
