/*
 * Checks, row by row, which style comes out of three environment strings, comparing the whole
 * style at once, so a wrong flag fails the row even when the others match.
 */
#include "terminal/terminal_style.h"

#include <gtest/gtest.h>

#include <vector>

namespace orbical {
namespace {

TEST(TerminalStyle, ChosenFromTermColortermAndSty) {
    // Use "" rather than null for a value left out, since the failure message streams all three
    // strings.
    struct Case {
        const char* term;
        const char* colorterm;
        const char* sty;
        TerminalStyle style;
    };
    // Flags go by position: the first is true just for truecolor, the second just for the linux
    // rows, the third false just for screen.
    constexpr TerminalStyle plain{false, false, true};
    constexpr TerminalStyle truecolor{true, false, true};
    constexpr TerminalStyle screen{false, false, false};
    // "linux-16color" counts as linux but "linuxish" is plain, so a bare prefix match would fail
    // here.
    const std::vector<Case> cases = {
        {"xterm-256color", "", "", plain},
        {"xterm-256color", "truecolor", "", truecolor},
        {"tmux-256color", "24bit", "", truecolor},
        {"xterm-kitty", "TrueColor", "", truecolor},
        {"screen", "yes", "", screen},
        {"screen.xterm-256color", "", "", screen},
        // GNU screen passes on the COLORTERM of the terminal it was started in, and a TERM
        // set by hand inside it: STY tells.
        {"screen.xterm-256color", "truecolor", "", screen},
        {"xterm-256color", "truecolor", "1234.pts-0.host", screen},
        {"xterm-256color", "", "1234.pts-0.host", screen},
        {"linux", "", "", {false, true, true}},
        {"linux-16color", "", "", {false, true, true}},
        {"linuxish", "", "", plain},
        {"", "", "", plain},
    };
    for (const auto& c : cases)
        EXPECT_EQ(style_for(c.term, c.colorterm, c.sty), c.style)
            << c.term << " / " << c.colorterm << " / " << c.sty;
}

}  // namespace
}  // namespace orbical
