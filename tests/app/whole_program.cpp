/*
 * Starts the program on the run's state and returns its outcome.
 */
#include "whole_program.h"

#include "app/run_program.h"

namespace orbical::test {

Outcome run_from_start(ProgramRun& run) {
    return run.run([](ProgramState& state) { run_program(state); });
}

}  // namespace orbical::test
