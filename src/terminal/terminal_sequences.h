// Every byte sequence the program sends a terminal: the pieces frames are made of, taking the
// terminal over, handing it back, sounds, and the message shown while the terminal is too
// small.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "terminal/terminal_style.h"

namespace orbical {

// The pieces of a frame.
namespace sequence {
// Synchronized output: the terminal shows what comes between at once.
inline constexpr std::string_view sync_begin = "\x1b[?2026h";
inline constexpr std::string_view sync_end = "\x1b[?2026l";
inline constexpr std::string_view default_colours = "\x1b[0m";
inline constexpr std::string_view erase_to_line_start = "\x1b[1K";
inline constexpr std::string_view erase_to_line_end = "\x1b[K";
inline constexpr std::string_view erase_to_screen_end = "\x1b[J";
inline constexpr std::string_view hide_cursor = "\x1b[?25l";
inline constexpr std::string_view show_cursor = "\x1b[?25h";
// The character set for the printable ASCII codes: the DEC special graphics set (lines,
// corners, blocks), or ASCII.
inline constexpr std::string_view line_drawing_set = "\x1b(0";
inline constexpr std::string_view ascii_set = "\x1b(B";
// The scrolling region back to the whole screen; the cursor goes to the top left.
inline constexpr std::string_view whole_screen_region = "\x1b[r";

// The cursor moved by a count of rows or columns, or to a column of its row. A count of 1 is
// the sequences' default and is left out, here and below.
std::string cursor_up(int rows);
std::string cursor_down(int rows);
std::string cursor_forward(int columns);
std::string cursor_back(int columns);
std::string cursor_to_column(int column);
// A count of cells blanked from the cursor on, in the current colours; the cursor stays.
std::string erase_characters(int count);
// Rows deleted at the cursor's row, those below moving up, or inserted there, those below
// moving down, inside the scrolling region.
std::string delete_lines(int count);
std::string insert_lines(int count);
std::string cursor_position(int row, int column);
// Lengths, for weighing sequences without building them: of a sequence with one count (each
// of the eight above), and of a position.
std::size_t counted_size(int count);
std::size_t cursor_position_size(int row, int column);
std::string scroll_region(int top, int bottom);
// The terminal's window asked to take that many rows and columns of text (xterm's window
// operation, which VTE, Konsole and xterm-like terminals obey; others ignore it).
std::string window_size(int rows, int columns);
// The colours set: one or both of the colour parameters below, joined.
std::string set_colours(std::string_view parameters);
// A PC colour (0-15) as the foreground or background parameter of the colour sequence: the
// exact VGA colour in 24-bit form, or the nearest of the terminal's 16.
std::string colour_parameter(int colour, bool foreground, bool truecolor);
// A cursor shape: the Linux console's sizes 1-6, elsewhere DECSCUSR's numbers.
std::string cursor_shape(int shape, bool linux_console);
// The screen cleared in the default colours, the cursor at the top left, then body, all in
// one synchronized update.
std::string whole_screen(std::string_view body);
}  // namespace sequence

// Taking over: the terminal set up (take_again_sequence), then asked for its cursor style
// and whether the kitty protocol took (each answer noted by the key decoder), the device
// attributes asked last, as every terminal answers them; default colours, and what the
// terminal showed scrolled up into its scrollback, leaving a blank screen with the cursor at
// the top left. rows: the terminal's height.
std::string take_over_sequence(const TerminalStyle& style, int rows);

// Setting the terminal up, at the start and again when the program continues after a stop:
// the kitty keyboard protocol's disambiguation pushed (terminals without it ignore it), and
// pastes bracketed by markers, so that a paste the program drops is one burst to its end. The
// keypad stays in numeric mode: in application mode rxvt-unicode sends its cursor keys in
// the keypad's digit forms, and the Linux console its digits.
std::string take_again_sequence(const TerminalStyle& style);

// Handing back the terminal's state, not its contents: synchronized output ended, default
// colours, the keyboard protocol popped, pastes no longer bracketed, the cursor shown and
// then (so that GNU screen's own showing does not undo it) given back the style the terminal
// told at the start; none is sent when it did not tell, as DECSCUSR has no "your default".
// On the Linux console, its default cursor and bell. The caller then puts the cursor on the
// next row.
std::string hand_back_sequence(const TerminalStyle& style, std::optional<int> cursor_style);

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
