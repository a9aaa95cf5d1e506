// Menu item L: the satellite list shown for reading.
#pragma once

#include "state/program_state.h"

namespace orbical {

// Draws the list under the plain head and returns after any key, extended keys included.
void show_satellite_list_page(ProgramState& state);

}  // namespace orbical
