/*
 * Reads one key, keeping its last byte and an extended flag for two-byte keys.
 */
#include "app/program_state.h"

namespace orbical {

void wait_key(ProgramState& state) {
    const std::string key = state.console.read_key();
    state.last_key_extended = key.size() == 2 ? 1 : 0;
    state.last_key = key.substr(key.size() - 1);
}

}  // namespace orbical
