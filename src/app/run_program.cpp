/*
 * Shows the title screen once, then loops on the main menu. Each choice runs its screen or
 * sequence to its return, and the menu is drawn again.
 */
#include "app/run_program.h"

#include "app/main_menu.h"
#include "app/pointing_sequence.h"
#include "app/quit_program.h"
#include "screens/explanations_screen.h"
#include "screens/notice_screen.h"
#include "screens/satellite_list_page.h"
#include "screens/title_screen.h"

namespace orbical {

void run_program(ProgramState& state) {
    show_title_screen(state);
    for (;;) {
        switch (show_main_menu(state).choice) {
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
            // No break is needed: quit_program is [[noreturn]], and the loop has no other exit of
            // its own.
            case MenuChoice::quit:
                quit_program(state);
        }
    }
}

}  // namespace orbical
