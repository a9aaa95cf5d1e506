// How the terminal at hand is told colours, cursor shapes and tones, chosen from TERM and
// COLORTERM only.
#pragma once

#include <string_view>

namespace orbical {

struct TerminalStyle {
    // 24-bit colour: the exact VGA colours, whatever the terminal's theme.
    bool truecolor = false;
    // The Linux console: its own cursor-size and bell sequences, no kitty keyboard protocol,
    // no DECSCUSR (older kernels take it for the keyboard-LED sequence).
    bool linux_console = false;
    // Erasing fills in the current background colour. GNU screen (TERM screen…) does not by
    // default: there blanks are written, never erased.
    bool background_erase = true;
    friend bool operator==(const TerminalStyle&, const TerminalStyle&) = default;
};

TerminalStyle style_for(std::string_view term, std::string_view colorterm);

}  // namespace orbical
