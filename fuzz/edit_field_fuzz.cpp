// edit_field driven by arbitrary keys, on fields of every length the editor serves, called
// again and again with the text it returned, as the entry screens do. The editor must touch
// nothing outside its field, keep its text within the field and within the accepted codes,
// keep the cursor on the field while editing, and end only with Enter, Tab or Shift+Tab.
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "entry/field_editor.h"
#include "state/program_state.h"
#include "support/fuzz_input.h"
#include "support/invariants.h"

using namespace orbical;
using orbical::fuzz::FuzzInput;
using orbical::fuzz::require;

namespace {

bool accepted(unsigned char code) {
    return code >= 32 && code <= 159;
}

struct Field {
    int row;
    int column;
    int length;
};

static_assert(std::has_unique_object_representations_v<Cell>, "cells are compared as bytes");

// Every cell outside the field as it was before the editor opened. Compared as bytes: this
// runs at every frame and must not slow the fuzzer down.
void check_outside(const Frame& frame, const Frame& before, const Field& field) {
    const auto same_cells = [&](int row, int first, int last) {
        const auto count = static_cast<std::size_t>(last - first + 1);
        return last < first || std::memcmp(&frame.at(row, first), &before.at(row, first),
                                           count * sizeof(Cell)) == 0;
    };
    bool same = true;
    for (int r = 1; r <= screen_rows; ++r) {
        if (r != field.row)
            same = same && same_cells(r, 1, screen_columns);
        else
            same = same && same_cells(r, 1, field.column - 1) &&
                   same_cells(r, field.column + field.length, screen_columns);
    }
    require(same, "the editor wrote outside its field");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    Field field{};
    field.length = in.in_range(1, 4);
    field.row = in.in_range(1, 24);
    field.column = in.in_range(1, 80 - field.length);  // a field never reaches column 80
    std::string text;
    for (int n = in.in_range(0, field.length); n > 0; --n)
        text += static_cast<char>(in.in_range(32, 159));

    fuzz::CheckedTerminal terminal(fuzz::keys_from_bytes(in.rest()));
    ProgramState state(terminal);
    TextConsole& console = state.console;
    console.set_colour(7, 1);
    console.clear_screen();
    for (int r = 1; r <= screen_rows; ++r) {  // something to spoil around the field
        console.move_cursor(r, 1);
        console.write_text(std::string(80, static_cast<char>('A' + r)));
    }
    console.set_colour(14, 1);
    const Frame before = console.frame();

    terminal.on_present = [&](const Frame& frame) {
        check_outside(frame, before, field);
        require(frame.cursor.visible, "the cursor is hidden while the field is edited");
        require(frame.cursor.row == field.row && frame.cursor.column >= field.column &&
                    frame.cursor.column <= field.column + field.length,
                "the cursor left the field");
        for (int c = field.column; c < field.column + field.length; ++c) {
            const Cell& cell = frame.at(field.row, c);
            require(accepted(cell.code), "a refused code shows in the field");
            require(cell.foreground == 14 && cell.background == 1, "a field cell in other colours");
        }
    };
    try {
        for (;;) {
            const EditedField edited =
                edit_field(state, field.row, field.column, field.length, text);
            text = edited.text;
            require(static_cast<int>(text.size()) <= field.length, "the text exceeds its field");
            for (const char c : text)
                require(accepted(static_cast<unsigned char>(c)), "a refused code in the text");
            const Key end = edited.last_key;
            require(end == keys::enter || end == keys::tab || end == keys::shift_tab,
                    "the field ended with a key other than Enter, Tab or Shift+Tab");

            const Frame& frame = console.frame();
            check_outside(frame, before, field);
            std::string shown;
            for (int c = field.column; c < field.column + field.length; ++c)
                shown += static_cast<char>(frame.at(field.row, c).code);
            std::string expected = text;
            expected.resize(field.length, ' ');
            require(shown == expected, "the ended field does not show its text in blanks");
            require(!frame.cursor.visible && console.cursor_row() == field.row &&
                        console.cursor_column() == field.column + field.length,
                    "after the field the cursor is not hidden just right of it");
        }
    } catch (const test::KeysExhausted&) {
    }
    return 0;
}
