/*
 * Runs the program on the real terminal and returns its exit status.
 */
#include "app/run_program.h"
#include "app/terminal_run.h"
#include "state/program_state.h"

int main() {
    using namespace orbical;
    return run_on_terminal([](Terminal& terminal) {
        ProgramState state(terminal);
        run_program(state);
    });
}
