// One run of a program on a terminal, and every way it ends turned into an exit status: the
// same for the real terminal and for the page.
#pragma once

#include <functional>
#include <memory>

#include "console/terminal.h"

namespace orbical {

using TerminalMaker = std::function<std::unique_ptr<Terminal>()>;

// Runs the program on the terminal that make_terminal makes. 0 at the program's end; 1 when
// the terminal goes away, or on an unexpected error, told on standard error once the terminal
// is handed back.
int run_to_end(const TerminalMaker& make_terminal, const std::function<void(Terminal&)>& program);

// The program itself, from the title screen to its end.
void run_whole_program(Terminal& terminal);

}  // namespace orbical
