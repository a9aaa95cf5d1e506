/*
 * Runs a routine against scripted keys and turns the exceptions that stop it into an outcome.
 */
#include "support/program_run.h"

namespace orbical::test {

// The state is built on the terminal, so the terminal must stay declared before it.
ProgramRun::ProgramRun(Keys script) : terminal(std::move(script)), state(terminal) {}

Outcome ProgramRun::run(const std::function<void(ProgramState&)>& routine) {
    try {
        routine(state);
        return Outcome::returned;
    } catch (const KeysExhausted&) {
        return Outcome::waiting;
    } catch (const ProgramEnd&) {
        return Outcome::ended;
    }
}

Outcome ProgramRun::run(const std::function<void(TextConsole&)>& routine) {
    return run([&](ProgramState& s) { routine(s.console); });
}

}  // namespace orbical::test
