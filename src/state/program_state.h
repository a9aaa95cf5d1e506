// Everything the running program shares: the console and the program-wide values.
#pragma once

#include <string>

#include "console/key.h"
#include "console/text_console.h"

namespace orbical {

struct ProgramState {
    explicit ProgramState(Terminal& terminal) : console(terminal) {}

    TextConsole console;

    // The computation's constants and the satellite list are constexpr tables of their own.

    // The site and the satellite, set by the pointing sequence.
    float site_latitude_deg = 0.0f;
    float site_longitude_deg = 0.0f;
    float site_latitude = 0.0f;       // radians
    float site_longitude = 0.0f;      // radians
    float orbit_position = 0.0f;      // radians
    float orbit_position_deg = 0.0f;  // as listed or typed, for the page's panel

    // The texts typed in the entry screens, kept for the whole run.
    std::string longitude_int_text;
    std::string longitude_dec_text;
    std::string latitude_int_text;
    std::string latitude_dec_text;
    std::string orbit_int_text;
    std::string orbit_dec_text;
};

// The one key wait of every screen: blocks until a key arrives and returns it, a character or
// an extended key and its scan code. Touches neither the screen nor the cursor.
Key wait_key(ProgramState& state);

}  // namespace orbical
