// The banner and the credit box, and the two screen heads built on the banner.
#pragma once

#include "console/text_console.h"

namespace orbical {

// Normal colours, screen cleared, cursor hidden, the four banner rows; output then waits
// to wrap at the end of row 4.
void draw_banner(TextConsole& console);
// The three credit-box rows from column 1 of the current row, without line end.
void draw_credit_box(TextConsole& console);
// The banner and a blank row 5; output goes on at row 6.
void show_plain_header(TextConsole& console);
// The banner, the pointing sub-header in rows 5-6, row 7 blank, the cursor visible as a
// full block; output goes on at row 8.
void show_pointing_header(TextConsole& console);

}  // namespace orbical
