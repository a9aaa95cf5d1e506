// The table of the built-in satellites and the line for one off the list, rows 7-22.
#pragma once

#include "console/frame.h"
#include "console/text_console.h"
#include "figures/builtin_satellites.h"

namespace orbical {

// The satellites stand from row 10, one a row, and the line for one off the list right after
// them (row 22): the row below it is the caller's.
inline constexpr int first_satellite_row = 10;
inline constexpr int other_satellite_row =
    first_satellite_row + static_cast<int>(builtin_satellites.size());
// The satellite prompt stands in the row under the list, and an answer that runs past column
// 80 goes on in the row below that one, which must still be on the screen.
static_assert(other_satellite_row + 2 <= screen_rows,
              "the satellite list is longer than the screen");

// Leaves the cursor visible as a full block, just after "13 = Autre satellite" in row 22
// (the line after the last satellite).
void draw_satellite_list(TextConsole& console);

}  // namespace orbical
