// The main menu screen: the five items and the prompt that waits for one of their keys.
#pragma once

#include <array>
#include <string>

#include "console/cp437.h"
#include "screens/choice_table.h"
#include "state/program_state.h"

namespace orbical {

enum class MenuChoice { explanations, pointing, satellite_list, notice, quit };

// The items in the order of the menu, each on its own row with a blank row below.
inline constexpr std::array<ChoiceRow<MenuChoice>, 5> menu_items{{
    {'E', MenuChoice::explanations, "( E ) xplications des calculs"_cpv, 18},
    {'C', MenuChoice::pointing, "( C ) alculs de pointage d'antenne"_cpv, 18},
    {'L', MenuChoice::satellite_list, "( L ) iste des satellites disponibles"_cpv, 18},
    {'A', MenuChoice::notice, "( A ) uteurs de ce programme"_cpv, 18},
    {'Q', MenuChoice::quit, "( Q ) uitter et revenir à MS DOS"_cpv, 27},
}};

// The item chosen, and its key as typed.
struct MenuAnswer {
    MenuChoice choice;
    std::string menu_key;
};

// Draws the menu and waits until one of the items' letters is typed, in either case; every
// other key, and every extended key, beeps.
MenuAnswer show_main_menu(ProgramState& state);

}  // namespace orbical
