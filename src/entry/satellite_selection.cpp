#include "entry/satellite_selection.h"

#include <cmath>
#include <string>

#include "console/text_to_number.h"
#include "entry/action_answer.h"
#include "entry/orbit_entry.h"
#include "entry/typed_value.h"
#include "figures/builtin_satellites.h"
#include "figures/look_angles.h"
#include "screens/satellite_list_screen.h"

namespace orbical {

namespace {

// The answers that choose a satellite: 1 to the last number from the list (12), the next
// number (13) on for an unlisted one. An answer between 0 and 1 or between the last two
// numbers, or beyond the single-precision range, names no satellite and is refused like 0.
bool is_listed(float choice) {
    return choice >= 1.0f && choice <= static_cast<float>(builtin_satellites.size());
}
bool is_other(float choice) {
    return choice >= static_cast<float>(other_satellite_number) && std::isfinite(choice);
}

// Satellite n is entry n - 1; a choice between two numbers goes to the nearer one, a half
// to the even entry.
float listed_position(float choice) {
    const auto entry = static_cast<std::size_t>(std::nearbyint(double{choice} - 1.0));
    return builtin_satellites[entry].position;
}

// The typed position of an unlisted satellite, in degrees, or how the user left the orbital
// position entry. A position beyond the single-precision range is refused with a beep.
struct OtherPosition {
    float degrees = 0.0f;
    Action answer = Action::go_on;
};
OtherPosition other_position(ProgramState& state) {
    for (;;) {
        const Action answer = run_until_answered(state, enter_orbit_position);
        if (answer != Action::go_on) return {0.0f, answer};
        const float degrees = typed_value(state.orbit_int_text, state.orbit_dec_text);
        if (std::isfinite(degrees)) return {degrees};
        state.console.beep();
    }
}

}  // namespace

Selection select_satellite(ProgramState& state) {
    TextConsole& console = state.console;
    // Right under the list (row 23).
    constexpr int prompt_row = other_satellite_row + 1;
    for (;;) {
        console.move_cursor(prompt_row, 50);
        console.write_text("Votre choix : ");
        console.move_cursor(prompt_row, 65);
        const std::string choice_text = console.read_line();
        const float satellite_choice = to_single(text_to_number(choice_text));
        if (is_listed(satellite_choice) || is_other(satellite_choice)) {
            const OtherPosition chosen = is_listed(satellite_choice)
                                             ? OtherPosition{listed_position(satellite_choice)}
                                             : other_position(state);
            if (chosen.answer == Action::back) return Selection::back_to_menu;
            if (chosen.answer == Action::finish) return Selection::finish;
            state.orbit_position = chosen.degrees / degrees_per_radian;
            state.orbit_position_deg = chosen.degrees;
            return Selection::position_set;
        }
        console.beep();
        console.move_cursor(prompt_row, 1);
        console.write_line(std::string(78, ' '));
    }
}

}  // namespace orbical
