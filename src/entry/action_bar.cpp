#include "entry/action_bar.h"

#include <string>
#include <string_view>

#include "console/text_ops.h"

namespace orbical {

namespace {
constexpr int green = 2;
constexpr int light_green = 10;
constexpr int black = 0;
constexpr int bar_row = 23;
// A capital and a small letter each, in the order of Action.
constexpr std::string_view action_keys = "CcVvRrFf";
}  // namespace

void draw_action_bar(TextConsole& console) {
    console.set_colour(green, black);
    console.set_cursor_shape(false);
    console.move_cursor(bar_row, 2);
    console.write_text("[C]orrection");
    console.move_cursor(bar_row, 16);
    console.write_text("[V]alidation");
    console.move_cursor(bar_row, 30);
    console.write_line("[R]etour Menu Principal");
    console.move_cursor(bar_row, 55);
    console.write_text("[F]in programme");
    console.next_zone();
    console.set_colour(light_green, black);
    console.move_cursor(bar_row, 75);
    for (const char marker : {'\x11', '\x08', '\x10'}) console.write_text(std::string(1, marker));
}

void clear_action_bar(TextConsole& console) {
    console.set_colour(green, black);
    console.move_cursor(bar_row, 1);
    console.write_text(blanks(80));
    // 79, not 80: row 24, column 80 keeps its cell and no wrap is left pending.
    console.write_text(blanks(79));
    console.set_cursor_shape(true);
}

Action ask_action(ProgramState& state) {
    draw_action_bar(state.console);
    state.console.move_cursor(bar_row, 75);
    for (;;) {
        const Key last_key = wait_key(state);
        // Extended keys go first: F9, Insert and Ctrl+PgDn have the scan codes of C, R and v.
        if (last_key.extended()) {
            state.console.beep();
            continue;
        }
        const std::size_t found = action_keys.find(static_cast<char>(last_key.code));
        if (found == std::string_view::npos) {
            state.console.beep();
            continue;
        }
        clear_action_bar(state.console);
        return static_cast<Action>(found / 2);
    }
}

}  // namespace orbical
