// What must hold whatever the input: checked by every fuzz target.
#pragma once

#include <string>
#include <string_view>

#include "console/frame.h"
#include "doubles/paced_terminal.h"
#include "support/require.h"

namespace orbical::fuzz {

// The cursor and every cell of the frame in range: position on the screen, scan lines
// 0-31, foreground 0-15, background 0-7.
void check_frame(const Frame& frame);

// One row of the frame as code page 437 codes.
std::string row_codes(const Frame& frame, int row);
bool row_contains(const Frame& frame, int row, std::string_view codes);
// After Ctrl+C in the line input: "*Rupture*", then on the cursor's row the message that
// waits for a key.
bool shows_break_message(const Frame& frame);

// A paced terminal that checks every frame the program presents, then hands it on.
class CheckedTerminal : public test::PacedTerminal {
public:
    using test::PacedTerminal::PacedTerminal;
    void present(const Frame& frame) override;
};

}  // namespace orbical::fuzz
