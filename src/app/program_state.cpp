#include "app/program_state.h"

namespace orbical {

void wait_key(ProgramState& state) {
    std::string key = state.console.poll_key();
    while (key.empty()) {
        state.console.wait_for_key();
        key = state.console.poll_key();
    }
    state.last_key_extended = key.size() == 2 ? 1 : 0;
    state.last_key = key.substr(key.size() - 1);
}

}  // namespace orbical
