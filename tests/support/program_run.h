// Running a screen, or the whole program, on the scripted terminal.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/program_state.h"
#include "support/scripted_terminal.h"

namespace orbical::testing {

// One key per character of a UTF-8 text ("6\r" is the keys 6 and Enter).
std::vector<std::string> typed(std::string_view utf8);
// Joins key lists: keys({typed("12"), {extended_key(scan::left)}, typed("\r")}).
std::vector<std::string> keys(std::initializer_list<std::vector<std::string>> parts);

enum class Outcome {
    returned,  // the routine returned
    waiting,   // it waits for a key that the script did not give
    ended,     // end_program was reached
};

// A scripted terminal and a program state on it, with the constants and satellite table
// loaded as at start.
struct ProgramRun {
    explicit ProgramRun(std::vector<std::string> script = {});
    // Runs the routine until it returns, ends the program, or waits for a missing key.
    Outcome run(const std::function<void(ProgramState&)>& routine);
    // The whole program from its start.
    Outcome run_program();
    const Frame& frame() const { return state.console.frame(); }

    ScriptedTerminal terminal;
    ProgramState state;
};

}  // namespace orbical::testing
