#include "app/program_state.h"
#include "app/run_program.h"
#include "app/terminal_run.h"

int main() {
    using namespace orbical;
    return run_on_terminal([](Terminal& terminal) {
        ProgramState state(terminal);
        run_program(state);
    });
}
