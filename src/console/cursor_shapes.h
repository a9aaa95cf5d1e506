// Cursor shapes as the PC sets them: the first and last scan lines the cursor covers, 0 at the
// top of the cell.
#pragma once

namespace orbical {

struct CursorShape {
    int start_line;
    int stop_line;
};

namespace cursor {
inline constexpr CursorShape full_block{0, 13};
}  // namespace cursor

}  // namespace orbical
