// The screen left on the display when the program ends.
#pragma once

#include "console/text_console.h"

namespace orbical {

// Draws it and returns at once, the cursor shown as a full block at the end of row 12.
void show_closing_screen(TextConsole& console);

}  // namespace orbical
