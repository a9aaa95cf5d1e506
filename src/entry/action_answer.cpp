/*
 * Repeats a screen function while it answers again, and passes any other answer through.
 */
#include "entry/action_answer.h"

namespace orbical {

Action run_until_answered(ProgramState& state, Action (*screen)(ProgramState&)) {
    for (;;) {
        const Action answer = screen(state);
        if (answer != Action::again) return answer;
    }
}

}  // namespace orbical
