/*
 * Guards the scripted key queue with a flag that a wait sets and the next poll uses up: two polls
 * after one wait give one key, then none.
 */
#include "doubles/paced_terminal.h"

namespace orbical::test {

std::optional<Key> PacedTerminal::poll_key() {
    if (!key_due_) return {};
    key_due_ = false;
    return ScriptedTerminal::poll_key();
}

void PacedTerminal::wait_for_key() {
    ScriptedTerminal::wait_for_key();  // throws once the keys are spent
    key_due_ = true;
}

void PacedTerminal::present(const Frame& frame) {
    if (on_present) on_present(frame);
    ScriptedTerminal::present(frame);
}

}  // namespace orbical::test
