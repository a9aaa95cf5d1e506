#include "app/run_program.h"

#include "app/quit_program.h"

namespace orbical {

void load_satellite_table(ProgramState&) {}

void run_program(ProgramState& state) { quit_program(state); }

}  // namespace orbical
