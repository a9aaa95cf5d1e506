/*
 * Builds the terminal's control sequences as strings; nothing is sent from here. Small builders
 * for cursor moves, erasing, colours and bells are joined into longer sequences that take the
 * terminal over, hand it back or sound a tone. The size functions give a sequence's length without
 * building it, so they must change together with their builders. A TerminalStyle chooses between
 * the Linux console's private codes and those of xterm-like terminals.
 */
#include "terminal/terminal_sequences.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace orbical {

namespace {

// The ANSI colour number of each of the PC's eight base colours: the PC counts blue, green,
// red as bits 0, 1, 2, ANSI the other way round.
constexpr std::array<int, 8> ansi_of_pc = {0, 4, 2, 6, 1, 5, 3, 7};

struct Rgb {
    int red, green, blue;
};
// The VGA text-mode palette.
constexpr std::array<Rgb, 16> vga_rgb = {{
    {0, 0, 0},
    {0, 0, 170},
    {0, 170, 0},
    {0, 170, 170},
    {170, 0, 0},
    {170, 0, 170},
    {170, 85, 0},
    {170, 170, 170},
    {85, 85, 85},
    {85, 85, 255},
    {85, 255, 85},
    {85, 255, 255},
    {255, 85, 85},
    {255, 85, 255},
    {255, 255, 85},
    {255, 255, 255},
}};

// The Linux console's own bell, as the kernel starts it.
constexpr int default_bell_hz = 750;
constexpr int default_bell_ms = 125;
// The console takes lengths of 2000 ms and more as "no bell at all".
constexpr long longest_bell_ms = 1999;

// A number written into the sequence being built, without a string of its own.
void append_number(std::string& out, int number) {
    // Twelve characters hold any 32-bit int (11 at most, sign included), so to_chars cannot fail
    // and its error code goes unread.
    std::array<char, 12> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    out.append(digits.data(), end);
}

std::size_t number_size(int number) {
    std::size_t size = 1;
    for (; number >= 10; number /= 10) ++size;
    return size;
}

// A control sequence with one count.
std::string csi(int count, char final) {
    std::string out = "\x1b[";
    // A count of 1 is the terminal's default and is left out: 1 gives ESC [ A, 12 gives ESC [ 12
    // A. A 0 is written, but terminals move by one for it, so callers must skip empty moves.
    if (count != 1) append_number(out, count);
    out += final;
    return out;
}

std::string linux_bell(long hz, long ms) {
    return "\x1b[10;" + std::to_string(hz) + "]\x1b[11;" + std::to_string(ms) + ']';
}

}  // namespace

namespace sequence {

std::string cursor_up(int rows) {
    return csi(rows, 'A');
}
std::string cursor_down(int rows) {
    return csi(rows, 'B');
}
std::string cursor_forward(int columns) {
    return csi(columns, 'C');
}
std::string cursor_back(int columns) {
    return csi(columns, 'D');
}
std::string cursor_to_column(int column) {
    return csi(column, 'G');
}
std::string erase_characters(int count) {
    return csi(count, 'X');
}
std::string delete_lines(int count) {
    return csi(count, 'M');
}
std::string insert_lines(int count) {
    return csi(count, 'L');
}
std::string window_size(int rows, int columns) {
    return "\x1b[8;" + std::to_string(rows) + ';' + std::to_string(columns) + 't';
}

std::string cursor_position(int row, int column) {
    std::string out = "\x1b[";
    if (row != 1 || column != 1) append_number(out, row);
    if (column != 1) {
        out += ';';
        append_number(out, column);
    }
    out += 'H';
    return out;
}

std::size_t counted_size(int count) {
    return 3 + (count == 1 ? 0 : number_size(count));
}

// Matches cursor_position byte for byte: row 1, column 7 is ESC [ 1 ; 7 H, so 4 + 1 + 1 = 6.
std::size_t cursor_position_size(int row, int column) {
    if (column == 1) return row == 1 ? 3 : 3 + number_size(row);
    return 4 + number_size(row) + number_size(column);
}

// Setting the region also moves the cursor, so a position known before it no longer holds.
std::string scroll_region(int top, int bottom) {
    return "\x1b[" + std::to_string(top) + ';' + std::to_string(bottom) + 'r';
}

std::string set_colours(std::string_view parameters) {
    std::string out = "\x1b[";
    out += parameters;
    out += 'm';
    return out;
}

std::string colour_parameter(int colour, bool foreground, bool truecolor) {
    if (truecolor) {
        const Rgb& c = vga_rgb[static_cast<std::size_t>(colour & 15)];
        return std::string(foreground ? "38" : "48") + ";2;" + std::to_string(c.red) + ';' +
               std::to_string(c.green) + ';' + std::to_string(c.blue);
    }
    // Colour 12 gives 12 & 7 = 4, ANSI 1: 91 as a foreground but 41 as a background, where the
    // bright bit is dropped.
    const int ansi = ansi_of_pc[static_cast<std::size_t>(colour & 7)];
    const int base = !foreground ? 40 : colour < 8 ? 30 : 90;
    return std::to_string(base + ansi);
}

std::string cursor_shape(int shape, bool linux_console) {
    return linux_console ? "\x1b[?" + std::to_string(shape) + 'c'
                         : "\x1b[" + std::to_string(shape) + " q";
}

std::string whole_screen(std::string_view body) {
    std::string out(sync_begin);
    // Colours are reset before the erase, which fills with the current background.
    out += default_colours;
    out += cursor_position(1, 1);
    out += erase_to_screen_end;
    out += body;
    out += sync_end;
    return out;
}

}  // namespace sequence

std::string take_again_sequence(const TerminalStyle& style) {
    return style.linux_console ? "" : "\x1b[>1u\x1b[?2004h";
}

std::string take_over_sequence(const TerminalStyle& style, int rows) {
    // The keyboard mode is pushed before it is queried, so the reply shows whether it took effect.
    std::string out = take_again_sequence(style);
    // The Linux console knows neither question: it would print DECRQSS's text.
    if (!style.linux_console) out += "\x1b[?u\x1bP$q q\x1b\\\x1b[c";
    out += sequence::default_colours;
    out += sequence::cursor_position(rows, 1);
    // From the bottom row each line feed scrolls by one, so the old screen moves up out of view
    // rather than being erased.
    out += std::string(static_cast<std::size_t>(rows), '\n');
    out += sequence::cursor_position(1, 1);
    return out;
}

std::string hand_back_sequence(const TerminalStyle& style, std::optional<int> cursor_style) {
    // The hand-back can interrupt a frame, so the synchronized update is closed first.
    std::string out(sequence::sync_end);
    out += sequence::default_colours;
    if (style.linux_console) {
        out += sequence::cursor_shape(0, true) + linux_bell(default_bell_hz, default_bell_ms);
        out += sequence::show_cursor;
        return out;
    }
    // Pops the one keyboard mode that take_again_sequence pushed and turns bracketed paste off;
    // the two must stay paired.
    out += "\x1b[<u\x1b[?2004l";
    out += sequence::show_cursor;
    if (cursor_style) out += sequence::cursor_shape(*cursor_style, false);
    return out;
}

std::string bell_sequence() {
    return "\a";
}

std::string tone_sequence(const TerminalStyle& style, int frequency,
                          std::chrono::steady_clock::duration duration) {
    if (!style.linux_console) return bell_sequence();
    const long ms = std::clamp<long>(
        static_cast<long>(std::chrono::round<std::chrono::milliseconds>(duration).count()), 1,
        longest_bell_ms);
    // The pitch and length persist on the console, so the defaults follow the bell. 440 Hz for 5 s
    // sets 440 and 1999, rings, then sets 750 and 125.
    return linux_bell(frequency, ms) + '\a' + linux_bell(default_bell_hz, default_bell_ms);
}

std::string silence_sequence(const TerminalStyle& style) {
    if (!style.linux_console) return {};
    // A bell at 0 Hz stops a tone still sounding; the length is untouched, so only the pitch is
    // put back.
    return "\x1b[10;0]\a\x1b[10;" + std::to_string(default_bell_hz) + ']';
}

std::string size_message(int columns, int rows) {
    return "Terminal trop petit : " + std::to_string(columns) + " x " + std::to_string(rows) +
           ", il faut 80 x 25.";
}

}  // namespace orbical
