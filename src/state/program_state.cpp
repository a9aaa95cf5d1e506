/*
 * Takes the next key from the shared console and hands it back unchanged, storing nothing in the
 * state.
 */
#include "state/program_state.h"

namespace orbical {

Key wait_key(ProgramState& state) {
    return state.console.read_key();
}

}  // namespace orbical
