// Running a routine of the program on the scripted terminal.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "doubles/key_script.h"
#include "doubles/scripted_terminal.h"
#include "state/program_state.h"

namespace orbical::test {

enum class Outcome {
    returned,  // the routine returned
    waiting,   // it waits for a key that the script did not give
    ended,     // end_program was reached
};

// A scripted terminal and a program state on it, as at start.
struct ProgramRun {
    explicit ProgramRun(Keys script = {});
    // Runs the routine until it returns, ends the program, or waits for a missing key.
    Outcome run(const std::function<void(ProgramState&)>& routine);
    // A routine that only draws on the console.
    Outcome run(const std::function<void(TextConsole&)>& routine);
    const Frame& frame() const { return state.console.frame(); }

    ScriptedTerminal terminal;
    ProgramState state;
};

// Runs a screen that returns an answer (an Action, a Selection); `answer` gets it once the
// screen has returned.
template <typename Answer>
Outcome run_answered(ProgramRun& run, Answer (*screen)(ProgramState&), Answer& answer) {
    return run.run([&](ProgramState& s) { answer = screen(s); });
}

}  // namespace orbical::test
