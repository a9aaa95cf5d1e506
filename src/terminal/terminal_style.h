// How the terminal at hand is told colours, cursor shapes and tones, chosen from TERM,
// COLORTERM and STY (set by GNU screen in its windows) only.
#pragma once

#include <string_view>

namespace orbical {

struct TerminalStyle {
    // 24-bit colour: the exact VGA colours, whatever the terminal's theme.
    bool truecolor = false;
    // The Linux console: its own cursor-size and bell sequences, no kitty keyboard protocol,
    // no DECSCUSR (older kernels take it for the keyboard-LED sequence).
    bool linux_console = false;
    // Erasing fills in the current background colour. GNU screen does not by default (it
    // fills with the outer terminal's default background): there blanks are written, never
    // erased.
    bool background_erase = true;
    friend bool operator==(const TerminalStyle&, const TerminalStyle&) = default;
};

// sty: GNU screen's session name, set in its windows whatever TERM says.
TerminalStyle style_for(std::string_view term, std::string_view colorterm, std::string_view sty);

}  // namespace orbical
