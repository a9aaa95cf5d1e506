// A test-only program on the real terminal: the 256 glyphs in the 16 colours, and the codes
// of the keys it decodes. Keys: q ends normally, x throws, a aborts, h hides or shows the
// cursor; every key is shown on row 20 as "Touche <n> : <codes>".
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "app/terminal_run.h"
#include "console/frame.h"
#include "console/text_console.h"

namespace {

using namespace orbical;

void put_text(Frame& frame, int row, const std::string& text, int foreground = 7,
              int background = 0) {
    for (int column = 1; column <= screen_columns; ++column) {
        const std::size_t i = static_cast<std::size_t>(column - 1);
        frame.at(row, column) =
            Cell{static_cast<std::uint8_t>(i < text.size() ? text[i] : ' '),
                 static_cast<std::uint8_t>(foreground), static_cast<std::uint8_t>(background)};
    }
}

// Rows 2-17: code 16r+k in column 2k+1 of row r+2, in foreground k on background r mod 8.
Frame glyph_chart() {
    Frame frame;
    put_text(frame, 1, "Sonde du terminal, pid " + std::to_string(getpid()));
    for (int r = 0; r < 16; ++r) {
        for (int k = 0; k < 16; ++k) {
            frame.at(r + 2, 2 * k + 1) =
                Cell{static_cast<std::uint8_t>(16 * r + k), static_cast<std::uint8_t>(k),
                     static_cast<std::uint8_t>(r % 8)};
        }
    }
    put_text(frame, 20, "Touche 0 :");
    frame.cursor = CursorState{22, 1, true, 0, 13};
    return frame;
}

// The key as the PC's key text would give it: its code, or 0 and the scan code.
std::string codes_of(Key key) {
    return key.extended() ? "0 " + std::to_string(key.scan) : std::to_string(key.code);
}

void probe(Terminal& terminal) {
    Frame frame = glyph_chart();
    for (int count = 1;; ++count) {
        terminal.present(frame);
        std::optional<Key> key = terminal.poll_key();
        while (!key) {
            terminal.wait_for_key();
            key = terminal.poll_key();
        }
        put_text(frame, 20, "Touche " + std::to_string(count) + " : " + codes_of(*key));
        if (*key == char_key('q')) {
            frame.cursor = CursorState{21, 10, true, 0, 13};
            terminal.present(frame);
            throw ProgramEnd{};
        }
        if (*key == char_key('x')) throw std::runtime_error("panne voulue");
        if (*key == char_key('a')) std::abort();
        if (*key == char_key('h')) frame.cursor.visible = !frame.cursor.visible;
    }
}

}  // namespace

int main() {
    return orbical::run_on_terminal(probe);
}
