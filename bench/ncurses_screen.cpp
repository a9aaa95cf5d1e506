#include "ncurses_screen.h"

#include <curses.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <stdexcept>

#include "console/cp437.h"

namespace orbical::bench {

namespace {

// The PC counts blue, green, red as bits 0, 1, 2; curses numbers its colours as ANSI does.
constexpr std::array<short, 8> curses_of_pc = {COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                               COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                               COLOR_YELLOW, COLOR_WHITE};

}  // namespace

NcursesScreen::NcursesScreen(std::FILE* output)
    : input_(std::fopen("/dev/null", "r")), own_input_(true) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    char term[] = "xterm-256color";
    screen_ = newterm(term, output, input_);
    set_up();
}

NcursesScreen::NcursesScreen(std::FILE* output, std::FILE* input)
    : input_(input), own_input_(false) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    screen_ = newterm(nullptr, output, input_);
    set_up();
    cbreak();
    noecho();
}

void NcursesScreen::set_up() {
    if (!screen_) throw std::runtime_error("ncurses: newterm failed");
    start_color();
    // Its best: insert and delete line allowed, no looking for typeahead.
    idlok(stdscr, TRUE);
    typeahead(-1);
    leaveok(stdscr, FALSE);
}

NcursesScreen::~NcursesScreen() {
    end();
    delscreen(screen_);
    if (own_input_) std::fclose(input_);
}

short NcursesScreen::pair_of(const Cell& cell) {
    short& pair = pairs_[cell.foreground & 15][cell.background & 7];
    if (pair == 0) {
        pair = static_cast<short>(1 + (cell.foreground & 15) * 8 + (cell.background & 7));
        const short foreground =
            static_cast<short>(curses_of_pc[cell.foreground & 7] + (cell.foreground >= 8 ? 8 : 0));
        init_pair(pair, foreground, curses_of_pc[cell.background & 7]);
    }
    return pair;
}

void NcursesScreen::draw(const Frame& frame) {
    for (int row = 1; row <= screen_rows; ++row) {
        for (int column = 1; column <= screen_columns; ++column) {
            const Cell& cell = frame.at(row, column);
            if (last_ && last_->at(row, column) == cell) continue;
            const wchar_t glyph[2] = {static_cast<wchar_t>(cp437_glyphs[cell.code]), 0};
            cchar_t wide;
            setcchar(&wide, glyph, A_NORMAL, pair_of(cell), nullptr);
            // The last cell cannot advance the cursor and reports it; the cell is set anyway.
            mvadd_wch(row - 1, column - 1, &wide);
        }
    }
    move(frame.cursor.row - 1, frame.cursor.column - 1);
    // Hidden, or the two shapes curses has: normal, and very visible for the full block.
    const bool block = frame.cursor.start_line == 0 && frame.cursor.stop_line >= 13;
    curs_set(!frame.cursor.visible ? 0 : block ? 2 : 1);
    refresh();
    last_ = frame;
}

void NcursesScreen::end() {
    if (ended_) return;
    endwin();
    ended_ = true;
}

}  // namespace orbical::bench
