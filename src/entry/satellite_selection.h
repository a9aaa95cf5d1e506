// The choice of the satellite under the list of satellites: a number typed on row 23.
#pragma once

#include "state/program_state.h"

namespace orbical {

enum class Selection {
    position_set,  // orbit_position holds the chosen satellite's position
    back_to_menu,  // R in the orbital position entry's action bar; orbit_position unchanged
    finish,        // F there: the program is to end
};

// 1 to 12 takes the position from the built-in satellites, 13 (the number after the last) or
// more asks for it on the orbital position entry screen. Any other answer, a number that
// lies between the numbers of the list included, beeps and is asked again.
Selection select_satellite(ProgramState& state);

}  // namespace orbical
