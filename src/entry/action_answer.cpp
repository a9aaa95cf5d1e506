#include "entry/action_answer.h"

#include "app/quit_program.h"

namespace orbical {

bool run_until_go_on(ProgramState& state, int (*screen)(ProgramState&)) {
    for (;;) {
        switch ((screen(state) - 1) / 2) {
            case 0:
                break;  // C: the screen again
            case 1:
                return true;
            case 2:
                return false;
            default:
                quit_program(state);
        }
    }
}

}  // namespace orbical
