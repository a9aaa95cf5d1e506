// Runs a program on the real terminal: refuses to start without one, and turns every way the
// program ends into the terminal handed back and an exit status.
#pragma once

#include <functional>

#include "console/terminal.h"

namespace orbical {

// The exit status: 0 at the program's end; 1 when ORBICAL_SOUND has a value it does not know,
// without an interactive terminal on standard input and output or with one that cannot place
// the cursor (TERM=dumb; then nothing is sent to the terminal), when the terminal goes away,
// or on an unexpected error (told on standard error once the terminal is handed back).
int run_on_terminal(const std::function<void(Terminal&)>& program);

}  // namespace orbical
