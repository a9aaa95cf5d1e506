// The main menu screen: the five items and the prompt that waits for one of their keys.
#pragma once

#include <string>
#include <string_view>

#include "state/program_state.h"

namespace orbical {

// The five items, in the order of the menu.
enum class MenuChoice { explanations, pointing, satellite_list, notice, quit };

// Each item's letter in upper and lower case, in the order of MenuChoice.
inline constexpr std::string_view menu_keys = "EeCcLlAaQq";

// The item chosen, and its key as typed.
struct MenuAnswer {
    MenuChoice choice;
    std::string menu_key;
};

// Draws the menu and waits until one of menu_keys is typed; every other key, and every
// extended key, beeps.
MenuAnswer show_main_menu(ProgramState& state);

}  // namespace orbical
