#include <unistd.h>

#include <cstdio>

#include "app/program_state.h"
#include "app/run_program.h"
#include "console/ansi_terminal.h"

int main() {
    using namespace orbical;
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fputs("orbical: needs an interactive terminal of at least 80x25\n", stderr);
        return 1;
    }
    try {
        AnsiTerminal terminal;
        ProgramState state(terminal);
        run_program(state);
    } catch (const ProgramEnd&) {
    }
    return 0;
}
