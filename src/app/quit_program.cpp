#include "app/quit_program.h"

namespace orbical {

void quit_program(ProgramState& state) { state.console.end_program(); }

}  // namespace orbical
