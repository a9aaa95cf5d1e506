// read_line driven by arbitrary keys, from any place on the screen. The echo must stay on
// the screen and out of row 25, the cursor must show while typing and come back as it was,
// a line never exceeds 255 characters, and Ctrl+C ends the program only after its message.
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "console/text_console.h"
#include "support/fuzz_input.h"
#include "support/invariants.h"

using namespace orbical;
using orbical::fuzz::FuzzInput;
using orbical::fuzz::require;

static_assert(std::has_unique_object_representations_v<Cell>, "cells are compared as bytes");

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const int row = in.in_range(1, 24);
    const int column = in.in_range(1, 80);
    const bool cursor_visible = in.byte() & 1;

    fuzz::CheckedTerminal terminal(fuzz::keys_from_bytes(in.rest()));
    TextConsole console(terminal);
    console.set_colour(7, 1);
    console.clear_screen();
    // Row 25 lies outside the text window: nothing the line input does may reach it.
    console.move_cursor(25, 1);
    console.write_text(std::string(79, '\xB0'));
    const Frame before = console.frame();
    console.move_cursor(row, column);
    console.set_cursor_shape(cursor_visible);

    bool reading = false;
    const auto row_25_kept = [&](const Frame& frame) {
        return std::memcmp(&frame.at(25, 1), &before.at(25, 1), sizeof(Cell) * screen_columns) == 0;
    };
    terminal.on_present = [&](const Frame& frame) {
        require(row_25_kept(frame), "the line input changed row 25");
        // While a line is typed the cursor shows; only the break message waits without it.
        if (reading && !frame.cursor.visible)
            require(fuzz::shows_break_message(frame), "the cursor is hidden while a line is typed");
    };
    try {
        for (;;) {
            reading = true;
            const std::string line = console.read_line();
            reading = false;
            require(line.size() <= 255, "a line longer than 255 characters");
            require(console.cursor_column() == 1 && console.cursor_row() <= 24,
                    "after a line the cursor is not at the start of a row of the window");
            require(console.frame().cursor.visible == cursor_visible,
                    "the cursor's visibility is not given back after a line");
            require(row_25_kept(console.frame()), "the line input changed row 25");
        }
    } catch (const test::KeysExhausted&) {
    } catch (const ProgramEnd&) {
        // Ctrl+C: the message, a key, then the end.
        require(fuzz::shows_break_message(terminal.last_presented()),
                "the program ended without the break message");
    }
    return 0;
}
