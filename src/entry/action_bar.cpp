#include "entry/action_bar.h"

#include <array>
#include <optional>
#include <string>

#include "console/colours.h"
#include "console/text_ops.h"
#include "screens/choice_table.h"

namespace orbical {

namespace {
constexpr int bar_row = 23;
constexpr std::array<ChoiceRow<Action>, 4> actions{{
    {'C', Action::again, "[C]orrection", 2},
    {'V', Action::go_on, "[V]alidation", 16},
    {'R', Action::back, "[R]etour Menu Principal", 30},
    {'F', Action::finish, "[F]in programme", 55},
}};
}  // namespace

void draw_action_bar(TextConsole& console) {
    console.set_colour(colour::green, colour::black);
    console.set_cursor_shape(false);
    for (const ChoiceRow<Action>& action : actions) {
        console.move_cursor(bar_row, action.column);
        console.write_text(action.text);
    }
    // From column 70 no whole zone is left: the cursor goes to the next row, nothing written.
    console.next_zone();
    console.set_colour(colour::light_green, colour::black);
    console.move_cursor(bar_row, 75);
    for (const char marker : {'\x11', '\x08', '\x10'}) console.write_text(std::string(1, marker));
}

void clear_action_bar(TextConsole& console) {
    console.set_colour(colour::green, colour::black);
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
        // Extended keys are refused: F9, Insert and Ctrl+PgDn have the scan codes of C, R and v.
        if (const std::optional<Action> action = choice_for(actions, wait_key(state))) {
            clear_action_bar(state.console);
            return *action;
        }
        state.console.beep();
    }
}

}  // namespace orbical
