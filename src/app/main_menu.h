// The main menu screen: the five items and the prompt that waits for one of their keys.
#pragma once

#include <string>
#include <string_view>

#include "app/program_state.h"

namespace orbical {

// Each item's letter in upper and lower case, in the order the main loop branches on.
inline constexpr std::string_view menu_keys = "EeCcLlAaQq";

// Draws the menu and waits until one of menu_keys is typed; every other key, and every
// extended key, beeps. Leaves the key, as typed, in menu_key and returns it.
std::string show_main_menu(ProgramState& state);

}  // namespace orbical
