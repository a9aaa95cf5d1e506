// The program's entry: the title screen, then the main loop.
#pragma once

#include "state/program_state.h"

namespace orbical {

// Never returns: the program ends inside quit_program, by a ProgramEnd.
[[noreturn]] void run_program(ProgramState& state);

}  // namespace orbical
