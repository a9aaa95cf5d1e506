#include "app/pointing_sequence.h"

#include <cmath>

#include "app/quit_program.h"
#include "entry/action_answer.h"
#include "entry/location_entry.h"
#include "entry/procedure_screen.h"
#include "entry/satellite_selection.h"
#include "entry/typed_value.h"
#include "figures/look_angles.h"
#include "screens/banner.h"
#include "screens/results_screen.h"
#include "screens/satellite_list_screen.h"

namespace orbical {

namespace {

// The site as typed; false when it is refused. The computation holds for the northern
// hemisphere only, so a latitude below 0 is refused, and so are a latitude beyond the pole
// and a coordinate typed beyond the single-precision range (9E99), which would give no
// bearing at all.
bool set_site_values(ProgramState& state) {
    const float latitude = typed_value(state.latitude_int_text, state.latitude_dec_text);
    if (!(latitude >= 0.0f && latitude <= 90.0f)) return false;
    const float longitude = typed_value(state.longitude_int_text, state.longitude_dec_text);
    if (!std::isfinite(longitude)) return false;
    state.site_latitude_deg = latitude;
    state.site_longitude_deg = longitude;
    state.site_latitude = latitude / degrees_per_radian;
    state.site_longitude = longitude / degrees_per_radian;
    return true;
}

// True when the user goes on from a screen closed by the action bar; F ends the program
// here, R gives false.
bool goes_on(ProgramState& state, Action answer) {
    if (answer == Action::finish) quit_program(state);
    return answer == Action::go_on;
}

// The site entry screen until the user goes on with a site that can be used; false when
// the user goes back to the main menu. A refused site beeps and shows the screen again
// with the texts as typed.
bool enter_site(ProgramState& state) {
    for (;;) {
        if (!goes_on(state, run_until_answered(state, enter_location))) return false;
        if (set_site_values(state)) return true;
        state.console.beep();
    }
}

}  // namespace

void run_pointing_sequence(ProgramState& state) {
    if (!goes_on(state, run_until_answered(state, show_procedure))) return;
    if (!enter_site(state)) return;
    show_pointing_header(state.console);
    draw_satellite_list(state.console);
    switch (select_satellite(state)) {
        case Selection::position_set:
            show_results(state);
            return;
        case Selection::back_to_menu:
            return;
        case Selection::finish:
            quit_program(state);
    }
}

}  // namespace orbical
