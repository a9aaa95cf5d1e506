// The program in real terminals on a virtual X display: keys typed with XTEST, the results
// read back through the terminal itself (a probe's key log, the terminal's own answer about
// its cursor) or by comparing screenshots of the same window with each other.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/command_output.h"
#include "support/scratch.h"
#include "xvfb/support/x_display.h"

namespace orbical::e2e {
namespace {

using namespace std::chrono_literals;

const std::string program = ORBICAL_BINARY;
const std::string probe = ORBICAL_PROBE;

const std::vector<std::string> xterm = {"xterm", "-geometry", "80x25+0+0"};
const std::vector<std::string> xterm_outline_font = {
    "xterm", "-geometry", "80x25+0+0", "-fa", "DejaVu Sans Mono", "-fs", "12"};
const std::vector<std::string> st = {"st", "-g", "80x25+0+0"};
const std::vector<std::string> urxvt = {"urxvt", "-geometry", "80x25+0+0"};

// The program's screens are blue: the window shows one, not the size message.
bool mostly_blue(const std::string& png) {
    const std::string excess =
        command_output("/usr/bin/convert " + png + " -format '%[fx:mean.b-mean.r]' info:");
    return std::atof(excess.c_str()) > 0.3;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (const char c : text) {
        if (c != '\n') {
            line += c;
        } else {
            lines.push_back(line);
            line.clear();
        }
    }
    return lines;
}

// The window's screenshots, numbered, in the scratch directory.
class Shots {
public:
    Shots(XTerminal& terminal, const Scratch& scratch) : terminal_(terminal), scratch_(scratch) {}
    std::string take() {
        const std::string path = scratch_.file("shot" + std::to_string(count_++) + ".png");
        terminal_.screenshot(path);
        return path;
    }
    // Waits until the window shows mostly blue (a screen of the program), other than the
    // shot given, and stays so between two shots; that last shot.
    std::string settled(const std::string& other = "") {
        std::string last = take();
        eventually([&] {
            const std::string now = take();
            const bool settled = mostly_blue(now) && differing_pixels(now, last) == 0 &&
                                 (other.empty() || differing_pixels(now, other) != 0);
            last = now;
            return settled;
        });
        return last;
    }

private:
    XTerminal& terminal_;
    const Scratch& scratch_;
    int count_ = 0;
};

// st sends CSI P for Delete and CSI 4 h for Insert (its keypad in numeric mode), which are
// F1 and nothing elsewhere; every terminal's Delete, Insert and F1 must come as the PC's.
TEST(RealTerminals, DeleteInsertAndF1ComeAsThePcKeys) {
    struct Case {
        const char* name;
        std::vector<std::string> terminal;
    };
    const std::vector<std::string> keys = {"Delete", "Insert", "F1"};
    const std::vector<std::string> codes = {"0 83", "0 82", "0 59"};
    for (const Case& c : {Case{"st", st}, Case{"xterm", xterm}}) {
        SCOPED_TRACE(c.name);
        XDisplay display;
        Scratch scratch;
        XTerminal terminal(display, c.terminal, probe + " " + scratch.file("keys"));
        const auto logged = [&] { return lines_of(scratch.read("keys")); };
        ASSERT_TRUE(eventually([&] { return logged().size() == 1; })) << "the probe did not start";
        for (std::size_t k = 0; k < keys.size(); ++k) {
            terminal.key(keys[k]);
            ASSERT_TRUE(eventually([&] { return logged().size() == k + 2; }, 2000ms))
                << keys[k] << " gave no key";
            EXPECT_EQ(logged().back(), "Touche " + std::to_string(k + 1) + " : " + codes[k])
                << keys[k];
        }
    }
}

// The shell around the program asks the terminal for its cursor style (DECRQSS) before the
// program and after it.
constexpr const char* ask_cursor_style =
    "ask() { stty raw -echo; printf '\\033P$q q\\033\\\\\\033[c'; IFS= read -r -d c -t 2 r;"
    " stty sane; printf '%s\\n' \"$r\" | od -c > \"$1\"; };";

// The program is left at once from its menu; shots: the title settled.
void run_to_the_end(XTerminal& terminal, Shots& shots) {
    const std::string title = shots.settled();
    terminal.key("x");
    shots.settled(title);
    terminal.key("q");
}

// xterm answers: the cursor style after the end is the one before the start, a steady block
// by default, not the blinking block of DECSCUSR 0.
TEST(RealTerminals, XtermGetsItsCursorStyleBack) {
    XDisplay display;
    Scratch scratch;
    XTerminal terminal(display, xterm,
                       std::string(ask_cursor_style) + " ask " + scratch.file("before") + "; " +
                           program + "; ask " + scratch.file("after") + "; sleep 60");
    Shots shots(terminal, scratch);
    ASSERT_TRUE(eventually([&] { return !scratch.read("before").empty(); }));
    run_to_the_end(terminal, shots);
    ASSERT_TRUE(eventually([&] { return !scratch.read("after").empty(); }))
        << "the program did not end";
    EXPECT_NE(scratch.read("before").find("$   r"), std::string::npos)
        << "xterm did not answer: " << scratch.read("before");
    EXPECT_EQ(scratch.read("after"), scratch.read("before"));
}

// rxvt-unicode and st do not answer: the cursor is left as the program showed it, steady,
// never sent DECSCUSR 0 (a blinking block in rxvt-unicode). Shots of the ended program's
// window over more than a blink show no change.
TEST(RealTerminals, CursorDoesNotBlinkAfterTheEnd) {
    struct Case {
        const char* name;
        std::vector<std::string> terminal;
    };
    for (const Case& c : {Case{"rxvt-unicode", urxvt}, Case{"st", st}}) {
        SCOPED_TRACE(c.name);
        XDisplay display;
        Scratch scratch;
        XTerminal terminal(display, c.terminal,
                           program + "; touch " + scratch.file("ended") + "; sleep 60");
        Shots shots(terminal, scratch);
        run_to_the_end(terminal, shots);
        ASSERT_TRUE(eventually([&] { return std::ifstream(scratch.file("ended")).good(); }))
            << "the program did not end";
        // The terminal may still be drawing the last bytes when the program has ended.
        const std::string first = shots.settled();
        for (int k = 0; k < 6; ++k) {
            std::this_thread::sleep_for(200ms);
            EXPECT_EQ(differing_pixels(shots.take(), first), 0)
                << "after " << (k + 1) * 200 << " ms";
        }
    }
}

// xterm with an outline font draws some glyphs a pixel past their cell: the menu reached
// from the title must show exactly what the same menu drawn whole shows (a continue signal
// makes the program draw its screen whole).
TEST(RealTerminals, NoPixelOfTheTitleStaysOnTheMenu) {
    XDisplay display;
    Scratch scratch;
    XTerminal terminal(display, xterm_outline_font,
                       "echo $$ > " + scratch.file("pid") + "; exec " + program);
    Shots shots(terminal, scratch);
    const std::string title = shots.settled();
    terminal.key("x");
    const std::string menu = shots.settled(title);
    const int pid = std::atoi(scratch.read("pid").c_str());
    ASSERT_GT(pid, 0);
    kill(pid, SIGCONT);
    std::this_thread::sleep_for(300ms);
    const std::string redrawn = shots.settled();
    EXPECT_EQ(differing_pixels(menu, redrawn), 0) << "shots in " << scratch.path();
}

// A terminal opened at 80x24, as the desktop's terminals open: asked to grow to 80x25, one
// that obeys shows the screens at once and is asked back to its size at the end; one that
// ignores the request shows the size message, as it did before.
TEST(RealTerminals, TooSmallTerminalIsAskedToGrow) {
    struct Case {
        const char* name;
        std::vector<std::string> terminal;
        bool grows;
    };
    const std::vector<Case> cases = {
        {"rxvt-unicode", {"urxvt", "-geometry", "80x24+0+0"}, true},
        {"xterm allowing window operations",
         {"xterm", "-xrm", "XTerm*allowWindowOps: true", "-geometry", "80x24+0+0"},
         true},
        {"xterm as installed, window operations refused",
         {"xterm", "-geometry", "80x24+0+0"},
         false},
        {"st", {"st", "-g", "80x24+0+0"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XDisplay display;
        Scratch scratch;
        // The size the terminal tells before the program and after it; meanwhile, as the
        // test asks it (the terminal's device is named in a file).
        XTerminal terminal(display, c.terminal,
                           "stty size > " + scratch.file("before") + "; tty > " +
                               scratch.file("tty") + "; " + program + "; stty size > " +
                               scratch.file("after") + "; sleep 60");
        const auto size_now = [&] {
            return command_output("stty size < " + lines_of(scratch.read("tty")).at(0));
        };
        Shots shots(terminal, scratch);
        ASSERT_TRUE(eventually([&] { return !scratch.read("tty").empty(); }));
        std::this_thread::sleep_for(1s);
        EXPECT_EQ(scratch.read("before"), "24 80\n");
        if (!c.grows) {
            EXPECT_EQ(size_now(), "24 80\n");
            EXPECT_FALSE(mostly_blue(shots.take())) << "shots in " << scratch.path();
            continue;
        }
        EXPECT_EQ(size_now(), "25 80\n");
        run_to_the_end(terminal, shots);
        ASSERT_TRUE(eventually([&] { return !scratch.read("after").empty(); }))
            << "the program did not end";
        // The terminal resizes its window after the program has ended: the size comes back
        // a moment later than the shell's first look at it, under load.
        EXPECT_TRUE(eventually([&] { return size_now() == "24 80\n"; }))
            << "the size it had is not asked back: " << size_now();
    }
}

}  // namespace
}  // namespace orbical::e2e
