// The program inside GNU screen, itself inside tmux: what screen passes on to the terminal
// it runs in, read there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/pane_cells.h"
#include "support/scratch.h"
#include "support/tmux_session.h"

namespace orbical::e2e {
namespace {

const std::string program = ORBICAL_BINARY;

// A screen session of its own directory. screen outlives the terminal it was started in
// (it detaches), so it is told to quit.
class ScreenSession {
public:
    explicit ScreenSession(const std::string& command)
        : tmux_("env SCREENDIR=" + directory_.path() + " screen -c /dev/null sh -c " +
                shell_quote(command) + "; sleep 60") {}
    ~ScreenSession() {
        [[maybe_unused]] const int status = std::system(
            ("env SCREENDIR=" + directory_.path() + " screen -X quit >/dev/null 2>&1").c_str());
    }
    TmuxSession& tmux() { return tmux_; }

private:
    Scratch directory_;
    TmuxSession tmux_;
};

// screen drops 24-bit colours and passes on a COLORTERM set outside it; it fills erased cells
// with the outer terminal's default background, whatever TERM says inside it. Either way the
// title must come through light grey on blue, every cell of it.
TEST(GnuScreen, TitleComesThroughInItsColoursWithoutHoles) {
    for (const std::string setting : {"COLORTERM=truecolor", "TERM=xterm-256color"}) {
        SCOPED_TRACE(setting);
        ScreenSession screen(setting + " exec " + program);
        TmuxSession& session = screen.tmux();
        ASSERT_TRUE(session.wait_for_text("appuyer sur une touche"));
        // Trailing blanks kept: they are coloured too.
        const auto cells = pane_cells(session.tmux("capture-pane -p -e -N -t e2e"));
        ASSERT_GE(cells.size(), 24u);
        int holes = 0, uncoloured = 0;
        for (std::size_t r = 0; r < 24; ++r) {
            ASSERT_GE(cells[r].size(), 80u) << "row " << r + 1;
            for (std::size_t c = 0; c < 80; ++c) {
                holes += cells[r][c].background != "ansi:4";
                uncoloured += cells[r][c].foreground == "default";
            }
        }
        EXPECT_EQ(holes, 0) << "cells of the text window not on blue";
        EXPECT_EQ(uncoloured, 0) << "cells in the default colour";
    }
}

}  // namespace
}  // namespace orbical::e2e
