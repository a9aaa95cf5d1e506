// The whole program on the scripted terminal, for the tests of the floor that holds it.
#pragma once

#include "support/program_run.h"

namespace orbical::test {

// The program from its start: title screen, main loop, until it ends or waits for a key the
// script did not give.
Outcome run_from_start(ProgramRun& run);

}  // namespace orbical::test
