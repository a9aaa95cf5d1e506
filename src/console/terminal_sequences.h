// The fixed byte sequences the real terminal sends besides frames: taking the terminal over,
// handing it back, sounds, and the message shown while the terminal is too small.
#pragma once

#include <chrono>
#include <string>

#include "console/terminal_style.h"

namespace orbical {

// Taking over: the kitty keyboard protocol's disambiguation pushed (terminals without it
// ignore it), default colours, and what the terminal showed scrolled up into its scrollback,
// leaving a blank screen with the cursor at the top left. rows: the terminal's height.
std::string take_over_sequence(const TerminalStyle& style, int rows);

// Setting the terminal up again when the program continues after a stop; it is then drawn
// whole.
std::string take_again_sequence(const TerminalStyle& style);

// Handing back the terminal's state, not its contents: synchronized output ended, default
// colours, the cursor shown in the terminal's own shape, the keyboard protocol popped and, on
// the Linux console, the default bell. The caller then puts the cursor on the next row.
std::string hand_back_sequence(const TerminalStyle& style);

std::string bell_sequence();
// A tone of that frequency and length: the Linux console's bell set to them, rung and put back
// to its defaults; elsewhere the plain bell.
std::string tone_sequence(const TerminalStyle& style, int frequency,
                          std::chrono::steady_clock::duration duration);
// Stops a sounding tone: on the Linux console a bell of pitch 0; elsewhere nothing.
std::string silence_sequence(const TerminalStyle& style);

// Shown instead of the screen while the terminal is smaller than 80x25.
std::string size_message(int columns, int rows);

}  // namespace orbical
