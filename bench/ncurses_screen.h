// The reference: ncurses drawing the program's frames on a file, as a program built on it
// would show them. The same cells, glyphs, colours and cursor, one refresh per frame.
#pragma once

#include <cstdio>
#include <optional>

#include "console/frame.h"

struct screen;

namespace orbical::bench {

class NcursesScreen {
public:
    // An xterm-256color terminal of 80x25 on that file; ncurses writes only at refreshes.
    explicit NcursesScreen(std::FILE* output);
    // The terminal at hand, of the size it tells, with its keys on input.
    NcursesScreen(std::FILE* output, std::FILE* input);
    ~NcursesScreen();
    NcursesScreen(const NcursesScreen&) = delete;
    NcursesScreen& operator=(const NcursesScreen&) = delete;

    // Puts the cells that changed since the last frame (all of them the first time) and the
    // cursor, then refreshes: what a program built on ncurses would do.
    void draw(const Frame& frame);
    // Hands the terminal back (endwin).
    void end();

private:
    short pair_of(const Cell& cell);

    void set_up();

    std::FILE* input_;
    bool own_input_;
    screen* screen_;
    bool ended_ = false;
    std::optional<Frame> last_;
    short pairs_[16][8] = {};
};

}  // namespace orbical::bench
