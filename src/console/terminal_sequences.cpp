/*
 * Builds byte strings and returns them; nothing here writes to a terminal. The linux_console flag
 * picks the variant, and whatever take_again_sequence pushes, hand_back_sequence pops, so the two
 * must keep matching for both kinds of style.
 */
#include "console/terminal_sequences.h"

#include <algorithm>

namespace orbical {

namespace {

// The Linux console's own bell, as the kernel starts it.
constexpr int default_bell_hz = 750;
constexpr int default_bell_ms = 125;
// The console takes lengths of 2000 ms and more as "no bell at all".
constexpr long longest_bell_ms = 1999;

std::string linux_bell(long hz, long ms) {
    return "\x1b[10;" + std::to_string(hz) + "]\x1b[11;" + std::to_string(ms) + ']';
}

}  // namespace

std::string take_again_sequence(const TerminalStyle& style) {
    return style.linux_console ? "" : "\x1b[>1u";
}

std::string take_over_sequence(const TerminalStyle& style, int rows) {
    std::string out = take_again_sequence(style);
    // The cursor goes to the bottom row first because only there does a newline scroll: with rows
    // = 25, 25 newlines push all 25 rows up.
    out += "\x1b[0m\x1b[" + std::to_string(rows) + "H";
    out += std::string(static_cast<std::size_t>(rows), '\n');
    out += "\x1b[H";
    return out;
}

std::string hand_back_sequence(const TerminalStyle& style) {
    std::string out = "\x1b[?2026l\x1b[0m";
    out += style.linux_console ? "\x1b[?0c" + linux_bell(default_bell_hz, default_bell_ms)
                               : "\x1b[0 q\x1b[<u";
    out += "\x1b[?25h";
    return out;
}

std::string bell_sequence() {
    return "\a";
}

std::string tone_sequence(const TerminalStyle& style, int frequency,
                          std::chrono::steady_clock::duration duration) {
    if (!style.linux_console) return bell_sequence();
    // A length of 0.4 ms rounds to 0 and is raised to 1; 2500 ms is cut to 1999.
    const long ms = std::clamp<long>(
        static_cast<long>(std::chrono::round<std::chrono::milliseconds>(duration).count()), 1,
        longest_bell_ms);
    // The BEL sounds with the settings in force when it arrives, so the tone's values go before it
    // and the defaults after it.
    return linux_bell(frequency, ms) + '\a' + linux_bell(default_bell_hz, default_bell_ms);
}

std::string silence_sequence(const TerminalStyle& style) {
    if (!style.linux_console) return {};
    // Only the pitch is put back, as the length was not touched.
    return "\x1b[10;0]\a\x1b[10;" + std::to_string(default_bell_hz) + ']';
}

std::string size_message(int columns, int rows) {
    return "Terminal trop petit : " + std::to_string(columns) + " x " + std::to_string(rows) +
           ", il faut 80 x 25.";
}

}  // namespace orbical
