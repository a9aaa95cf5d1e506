// The program's entry: constants, satellite table, title screen, then the main loop.
#pragma once

#include "state/program_state.h"

namespace orbical {

// Sets the constants, fills the satellite table from the built-in position list.
void load_satellite_table(ProgramState& state);
// Never returns: the program ends inside quit_program, by a ProgramEnd.
[[noreturn]] void run_program(ProgramState& state);

}  // namespace orbical
