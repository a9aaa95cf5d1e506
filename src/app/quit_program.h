// The single way out: the closing screen, then the end of the program.
#pragma once

#include "state/program_state.h"

namespace orbical {

[[noreturn]] void quit_program(ProgramState& state);

}  // namespace orbical
