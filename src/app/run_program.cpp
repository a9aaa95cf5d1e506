#include "app/run_program.h"

#include <string_view>

#include "app/main_menu.h"
#include "app/pointing_sequence.h"
#include "app/quit_program.h"
#include "console/text_to_number.h"
#include "screens/explanations_screen.h"
#include "screens/notice_screen.h"
#include "screens/satellite_list_page.h"
#include "screens/title_screen.h"

namespace orbical {

namespace {

// The orbital positions of satellites 1 to 12, in degrees, east positive, in list order.
constexpr std::string_view position_list = " 60,23.5,19.2,16,13,10,-1,-5,-19,-19,-27.5,-31";

}  // namespace

void load_satellite_table(ProgramState& state) {
    state.degrees_per_radian = 57.29579f;
    std::string_view rest = position_list;
    for (float& entry : state.satellite_table) {
        const std::size_t comma = rest.find(',');
        entry = static_cast<float>(text_to_number(rest.substr(0, comma)));
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
    state.earth_radius = 6371.0f;
    state.orbit_altitude = 35822.0f;
}

void run_program(ProgramState& state) {
    load_satellite_table(state);
    show_title_screen(state);
    for (;;) {
        switch (show_main_menu(state)) {
            case MenuChoice::explanations:
                show_explanations(state);
                break;
            case MenuChoice::pointing:
                run_pointing_sequence(state);
                break;
            case MenuChoice::satellite_list:
                show_satellite_list_page(state);
                break;
            case MenuChoice::notice:
                show_notice(state);
                break;
            case MenuChoice::quit:
                quit_program(state);
        }
    }
}

}  // namespace orbical
