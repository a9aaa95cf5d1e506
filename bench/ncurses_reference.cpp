// The reference program: the frames of the recorded session shown by ncurses on a real
// terminal, one frame per key, as a program built on ncurses would show them. Timed beside
// the program itself.
//
// Usage: orbical_ncurses_reference FRAMES_FILE
#include <curses.h>

#include <vector>

#include "ncurses_screen.h"
#include "session.h"

using namespace orbical;
using namespace orbical::bench;

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::vector<Frame> frames = load_frames(argv[1]);
    if (frames.empty()) return 2;
    NcursesScreen screen(stdout, stdin);
    keypad(stdscr, TRUE);  // cursor keys as one key each
    screen.draw(frames.front());
    for (std::size_t i = 1; i < frames.size(); ++i) {
        if (getch() == ERR) return 1;  // the terminal went away
        screen.draw(frames[i]);
    }
    screen.end();
    return 0;
}
