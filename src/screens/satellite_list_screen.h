// The table of the built-in satellites and the line for one off the list, rows 7-22.
#pragma once

#include "console/text_console.h"

namespace orbical {

// Leaves the cursor visible as a full block, just after "13 = Autre satellite" in row 22
// (the line after the last satellite).
void draw_satellite_list(TextConsole& console);

}  // namespace orbical
