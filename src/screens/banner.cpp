#include "screens/banner.h"

namespace orbical {

void draw_banner(ProgramState& state) {
    state.console.set_colour(7, 1);
    state.console.clear_screen();
    state.console.set_cursor_shape(false);
}
void draw_credit_box(ProgramState&) {}
void show_plain_header(ProgramState& state) { draw_banner(state); }
void show_pointing_header(ProgramState& state) { draw_banner(state); }

}  // namespace orbical
