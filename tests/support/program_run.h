// Running a screen, or the whole program, on the scripted terminal.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "state/program_state.h"
#include "support/key_script.h"
#include "support/scripted_terminal.h"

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
    // The whole program from its start.
    Outcome run_program();
    const Frame& frame() const { return state.console.frame(); }

    ScriptedTerminal terminal;
    ProgramState state;
};

}  // namespace orbical::test
