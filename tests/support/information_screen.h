// The screens that draw, wait for any key or for none, and return: what each must show.
#pragma once

#include <functional>
#include <optional>
#include <ostream>

#include "doubles/scripted_terminal.h"
#include "state/program_state.h"

namespace orbical::test {

struct Position {
    int row;
    int column;
};

// What is checked of a cursor; a position or shape left out is not checked.
struct CursorSeen {
    bool visible;
    std::optional<Position> at = {};
    bool full_block = false;  // scan lines 0-13
};

struct InformationScreen {
    const char* name;
    std::function<void(ProgramState&)> show;
    const char* golden;                        // rows 1-24 in light grey on blue
    CursorSeen drawn;                          // the terminal's cursor on the drawn screen
    std::optional<Position> writes_next = {};  // where the console's next text would go
    Keys any_keys = {};                        // each ends the wait; none: it does not wait
    CursorSeen after_key = {false};            // once a key has ended it
};

void PrintTo(const InformationScreen& screen, std::ostream* out);

// Runs the screen without keys and checks what the terminal shows, then once with each key
// and checks that the key ends it without a beep.
void expect_information_screen(const InformationScreen& screen);

}  // namespace orbical::test
