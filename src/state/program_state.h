// Everything the running program shares: the console and the program-wide values.
#pragma once

#include <array>
#include <string>

#include "console/key.h"
#include "console/text_console.h"

namespace orbical {

struct ProgramState {
    explicit ProgramState(Terminal& terminal) : console(terminal) {}

    TextConsole console;

    // The satellite table, set at start; the constants of the computation are beside it,
    // in figures/look_angles.h.
    std::array<float, 12> satellite_table{};  // degrees, east positive; satellite n in entry n-1

    // The site and the satellite, set by the pointing sequence.
    float site_latitude_deg = 0.0f;
    float site_longitude_deg = 0.0f;
    float site_latitude = 0.0f;   // radians
    float site_longitude = 0.0f;  // radians
    float orbit_position = 0.0f;  // radians

    // The texts typed in the entry screens, kept for the whole run.
    std::string longitude_int_text;
    std::string longitude_dec_text;
    std::string latitude_int_text;
    std::string latitude_dec_text;
    std::string orbit_int_text;
    std::string orbit_dec_text;

    std::string choice_text;
    float satellite_choice = 0.0f;

    std::string menu_key;
    // The last key read by wait_key: a character, or an extended key and its scan code.
    Key last_key{};
    bool last_key_extended() const { return last_key.extended(); }
};

// The one key wait of every screen: blocks until a key arrives, then leaves it in last_key.
// Touches neither the screen nor the cursor.
void wait_key(ProgramState& state);

}  // namespace orbical
