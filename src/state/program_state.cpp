#include "state/program_state.h"

namespace orbical {

void wait_key(ProgramState& state) {
    state.last_key = state.console.read_key();
}

}  // namespace orbical
