#include "support/emulator.h"

#include <vterm.h>

#include "console/cp437.h"

namespace orbical::e2e {

Emulator::Emulator(int columns, int rows, bool latin1)
    : vterm_(vterm_new(rows, columns)), latin1_(latin1) {
    vterm_set_utf8(vterm_, 1);
    vterm_screen_reset(vterm_obtain_screen(vterm_), 1);
}

Emulator::~Emulator() {
    vterm_free(vterm_);
}

void Emulator::feed(std::string_view bytes) {
    if (latin1_) {
        // Each byte is its own character; escape sequences are ASCII and pass as they are.
        // The C1 controls 0x80-0x9F are shown as U+FFFD: what a program means by them in
        // a Latin-1 terminal is garbage.
        std::string utf8;
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            utf8 += utf8_of(byte >= 0x80 && byte < 0xA0 ? U'\uFFFD' : byte);
        }
        vterm_input_write(vterm_, utf8.data(), utf8.size());
    } else {
        vterm_input_write(vterm_, bytes.data(), bytes.size());
    }
    // What the terminal would answer is not wanted.
    char answer[256];
    while (vterm_output_read(vterm_, answer, sizeof answer) > 0) {
    }
}

void Emulator::resize(int columns, int rows) {
    vterm_set_size(vterm_, rows, columns);
}

std::vector<std::string> Emulator::rows() const {
    int height = 0, width = 0;
    vterm_get_size(vterm_, &height, &width);
    VTermScreen* screen = vterm_obtain_screen(vterm_);
    std::vector<std::string> out;
    for (int r = 0; r < height; ++r) {
        std::string row;
        for (int c = 0; c < width; ++c) {
            VTermScreenCell cell{};
            vterm_screen_get_cell(screen, VTermPos{r, c}, &cell);
            row += utf8_of(cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]));
        }
        while (!row.empty() && row.back() == ' ') row.pop_back();
        out.push_back(row);
    }
    return out;
}

}  // namespace orbical::e2e
