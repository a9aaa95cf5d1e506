// The real terminal in tmux, through the probe program (tests/e2e/probe): glyphs, colours,
// keys, sizes, and the terminal handed back on every way out.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "console/cp437.h"
#include "support/pane_cells.h"
#include "support/scratch.h"
#include "support/tmux_session.h"

namespace orbical::e2e {
namespace {

using namespace std::chrono_literals;

const std::string probe = ORBICAL_PROBE;
const std::string program = ORBICAL_BINARY;

// The shell line that runs the probe and records what follows it; the shell then stays, so
// that tmux keeps the pane as the program left it.
std::string around(const Scratch& scratch, const std::string& command) {
    return "stty -g > " + scratch.file("before") + "; " + command +
           "; echo \"fin $?\"; stty -g > " + scratch.file("after") + "; sleep 60";
}

int row_of(const std::vector<std::string>& rows, const std::string& text) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].find(text) != std::string::npos) return static_cast<int>(i) + 1;
    return 0;
}

int probe_pid(TmuxSession& session) {
    EXPECT_TRUE(session.wait_for_text("Sonde du terminal, pid ")) << "the probe did not start";
    std::smatch match;
    const std::string title = session.rows().at(0);
    if (!std::regex_search(title, match, std::regex("pid ([0-9]+)"))) return 0;
    return std::stoi(match[1]);
}

// Waits until row 20 tells the n-th key, and gives its codes.
std::string nth_key(TmuxSession& session, int n) {
    const std::string label = "Touche " + std::to_string(n) + " : ";
    if (!session.wait_for_text(label, 2000ms)) return "(no key " + std::to_string(n) + ")";
    const std::string row = session.rows().at(19);
    return row.substr(row.find(label) + label.size());
}

std::string dump(const std::vector<std::string>& rows) {
    std::string out;
    for (const auto& row : rows) out += "|" + row + "\n";
    return out;
}

std::string pc_colour(int pc, bool truecolor, bool foreground) {
    static const char* rgb[16] = {"0,0,0",     "0,0,170",    "0,170,0",    "0,170,170",
                                  "170,0,0",   "170,0,170",  "170,85,0",   "170,170,170",
                                  "85,85,85",  "85,85,255",  "85,255,85",  "85,255,255",
                                  "255,85,85", "255,85,255", "255,255,85", "255,255,255"};
    static const int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    if (truecolor) return std::string("rgb:") + rgb[pc];
    return std::string(foreground && pc >= 8 ? "bright:" : "ansi:") + std::to_string(ansi[pc & 7]);
}

TEST(RealTerminal, DrawsEveryGlyphInEveryColour) {
    for (const bool truecolor : {false, true}) {
        TmuxSession session(
            std::string(truecolor ? "env COLORTERM=truecolor " : "env -u COLORTERM ") + probe +
            "; sleep 60");
        probe_pid(session);
        const auto cells = pane_cells(session.rows_with_escapes());
        ASSERT_GE(cells.size(), 17u);
        for (int r = 0; r < 16; ++r) {
            const auto& row = cells[static_cast<std::size_t>(r + 1)];
            ASSERT_GE(row.size(), 31u) << "row " << r + 2;
            for (int k = 0; k < 16; ++k) {
                const int code = 16 * r + k;
                const PaneCell& cell = row[static_cast<std::size_t>(2 * k)];
                EXPECT_EQ(cell.glyph, cp437_glyph_utf8(static_cast<unsigned char>(code)))
                    << "code " << code;
                EXPECT_EQ(cell.foreground, pc_colour(k, truecolor, true)) << "code " << code;
                EXPECT_EQ(cell.background, pc_colour(r % 8, truecolor, false)) << "code " << code;
            }
        }
    }
}

TEST(RealTerminal, CursorShowsWhereTheScreenHasIt) {
    TmuxSession session(probe + "; sleep 60");
    probe_pid(session);
    auto cursor = session.cursor();
    EXPECT_EQ(cursor.row, 22);
    EXPECT_EQ(cursor.column, 1);
    EXPECT_TRUE(cursor.visible);
    session.send_keys({"h"});
    nth_key(session, 1);
    EXPECT_FALSE(session.cursor().visible);
    session.send_keys({"h"});
    nth_key(session, 2);
    cursor = session.cursor();
    EXPECT_TRUE(cursor.visible);
    EXPECT_EQ(cursor.row, 22);
    EXPECT_EQ(cursor.column, 1);
}

// Sent one at a time, each after the last one has been shown, so that no two run together.
TEST(RealTerminal, KeysArriveAsPcKeyCodes) {
    struct Case {
        std::string key;  // a tmux key name, or literal text when it starts with "text:"
        std::string codes;
    };
    const std::vector<Case> cases = {
        {"z", "122"},     {"Left", "0 75"},    {"Right", "0 77"},
        {"Home", "0 71"}, {"End", "0 79"},     {"IC", "0 82"},
        {"DC", "0 83"},   {"PPage", "0 73"},   {"NPage", "0 81"},
        {"BTab", "0 15"}, {"F1", "0 59"},      {"F2", "0 60"},
        {"F3", "0 61"},   {"F4", "0 62"},      {"F5", "0 63"},
        {"F6", "0 64"},   {"F7", "0 65"},      {"F8", "0 66"},
        {"F9", "0 67"},   {"F10", "0 68"},     {"F11", "0 133"},
        {"F12", "0 134"}, {"C-Left", "0 115"}, {"M-a", "0 30"},
        {"Escape", "27"},  // alone: told from a sequence's start by a short wait
        {"Enter", "13"},   // no CR to NL translation
        {"Tab", "9"},     {"BSpace", "8"},     {"text:\xc3\xa9", "130"},  // é, typed as UTF-8
        {"C-c", "3"},                                                     // no signals from keys
        {"C-z", "26"},    {"C-\\", "28"},      {"C-s", "19"},             // no flow control
        {"C-q", "17"},    {"C-v", "22"},                                  // no literal-next
    };
    TmuxSession session(probe + "; sleep 60");
    probe_pid(session);
    int n = 0;
    for (const auto& c : cases) {
        if (c.key.starts_with("text:"))
            session.send_text(c.key.substr(5));
        else
            session.send_keys({c.key});
        EXPECT_EQ(nth_key(session, ++n), c.codes) << c.key;
    }
}

// Every way out leaves the terminal in the mode it had, the program's screen on the display,
// and the shell's next line below the screen's cursor row in the terminal's own colours.
TEST(RealTerminal, TerminalIsHandedBackOnEveryWayOut) {
    struct Case {
        const char* how;
        std::string key;  // or a signal sent from outside
        int signal;
        int status;
    };
    const std::vector<Case> cases = {
        {"normal end", "q", 0, 0},     {"exception", "x", 0, 1},    {"abort", "a", 0, 134},
        {"SIGTERM", "", SIGTERM, 143}, {"SIGHUP", "", SIGHUP, 129}, {"SIGINT", "", SIGINT, 130},
        {"SIGQUIT", "", SIGQUIT, 131},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Scratch scratch;
        // Taller than the screen, so that what the shell writes afterwards scrolls nothing.
        TmuxSession session(around(scratch, probe), 80, 40);
        const int pid = probe_pid(session);
        ASSERT_GT(pid, 0);
        const auto shown = session.rows();
        if (c.signal)
            kill(pid, c.signal);
        else
            session.send_keys({c.key});
        const std::string fin = "fin " + std::to_string(c.status);
        ASSERT_TRUE(session.wait_for_text(fin)) << dump(session.rows());
        ASSERT_TRUE(
            session.wait_until([&](const auto&) { return !scratch.read("after").empty(); }));
        EXPECT_EQ(scratch.read("after"), scratch.read("before"));

        const auto rows = session.rows();
        for (int r = 0; r < 19; ++r) EXPECT_EQ(rows[r], shown[r]) << "row " << r + 1;
        // The probe's cursor is on row 21 after q, on row 22 otherwise; its rows below 20
        // are blank.
        int first_after = 21;
        while (first_after <= 25 && rows[first_after - 1].empty()) ++first_after;
        EXPECT_EQ(first_after, c.key == "q" ? 22 : 23) << dump(rows);
        if (c.key == "q") {
            EXPECT_EQ(rows[19], "Touche 1 : 113");
        }
        const auto cells = pane_cells(session.rows_with_escapes());
        const auto& fin_row = cells[static_cast<std::size_t>(row_of(rows, "fin ") - 1)];
        for (std::size_t k = 0; k < fin.size(); ++k) {
            EXPECT_EQ(fin_row[k].foreground, "default");
            EXPECT_EQ(fin_row[k].background, "default");
        }
        EXPECT_TRUE(session.cursor().visible);
    }
}

// A stop sent from outside hands the terminal back while stopped; whether the stop happens
// (it cannot in tmux's orphaned process group) or it continues, the program has its raw mode
// and its screen again, and still hands the terminal back at the end.
TEST(RealTerminal, StopFromOutsideLeavesTheProgramUsable) {
    Scratch scratch;
    TmuxSession session(around(scratch, probe), 80, 40);
    const int pid = probe_pid(session);
    ASSERT_GT(pid, 0);
    const auto shown = session.rows();
    kill(pid, SIGTSTP);
    session.send_keys({"z"});  // a key without Enter reaches it: raw mode again
    EXPECT_EQ(nth_key(session, 1), "122");
    kill(pid, SIGCONT);
    session.send_keys({"y"});
    EXPECT_EQ(nth_key(session, 2), "121");
    EXPECT_EQ(session.rows()[1], shown[1]);
    session.send_keys({"q"});
    ASSERT_TRUE(session.wait_for_text("fin 0")) << dump(session.rows());
    ASSERT_TRUE(session.wait_until([&](const auto&) { return !scratch.read("after").empty(); }));
    EXPECT_EQ(scratch.read("after"), scratch.read("before"));
}

bool process_gone(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pid_field, name, state;
    if (!(stat >> pid_field >> name >> state)) return true;
    return state == "Z";  // nobody may be left to reap it
}

// With the signals tmux sends ignored, the program must see for itself that its terminal is gone
// and end at once, without spinning on the dead terminal.
TEST(RealTerminal, ProgramEndsWhenItsTerminalGoes) {
    TmuxSession session("trap '' HUP TERM; exec " + probe);
    const int pid = probe_pid(session);
    ASSERT_GT(pid, 0);
    session.tmux("kill-server");
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    while (!process_gone(pid) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(process_gone(pid));
}

TEST(RealTerminal, SmallTerminalShowsTheSizeNeededUntilItIsLargeEnough) {
    TmuxSession session(probe + "; sleep 60", 60, 20);
    ASSERT_TRUE(session.wait_for_text("Terminal trop petit : 60 x 20, il faut 80 x 25."))
        << dump(session.rows());
    session.send_keys({"z"});  // typed while the screen cannot be shown: kept, and handled
    session.resize(79, 30);
    ASSERT_TRUE(session.wait_for_text("Terminal trop petit : 79 x 30, il faut 80 x 25."))
        << dump(session.rows());
    session.resize(80, 25);
    ASSERT_TRUE(session.wait_for_text("Sonde du terminal")) << dump(session.rows());
    EXPECT_EQ(nth_key(session, 1), "122");
    EXPECT_EQ(row_of(session.rows(), "trop petit"), 0);

    session.resize(100, 30);
    ASSERT_TRUE(session.wait_until([](const auto& rows) {
        return rows.size() == 30 && rows[0].starts_with("Sonde du terminal");
    })) << dump(session.rows());
    const auto rows = session.rows();
    EXPECT_EQ(rows[19], "Touche 1 : 122");
    for (int r = 25; r < 30; ++r) EXPECT_EQ(rows[r], "") << "row " << r + 1;
    const auto cells = pane_cells(session.rows_with_escapes());
    for (const auto& row : cells)
        for (std::size_t k = 80; k < row.size(); ++k) EXPECT_EQ(row[k].glyph, " ");
}

// Without a terminal on both standard input and output, or with one that cannot place the
// cursor, the program says what it needs and sends the terminal nothing.
TEST(RealTerminal, ProgramNeedsAnInteractiveTerminal) {
    struct Case {
        std::string command;  // OUT: a file
        std::string message;  // on standard error
    };
    const std::string no_terminal =
        "orbical : il faut un terminal interactif d'au moins 80 x 25 caractères.";
    const std::vector<Case> cases = {
        {program + " < /dev/null", no_terminal},
        {program + " > OUT", no_terminal},
        {"env TERM=dumb " + program,
         "orbical : ce terminal (TERM=dumb) ne sait pas placer le curseur ; il faut un "
         "terminal plein écran d'au moins 80 x 25 caractères."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Scratch scratch;
        const std::string command =
            std::regex_replace(c.command, std::regex("OUT"), scratch.file("out"));
        TmuxSession session(around(scratch, command));
        ASSERT_TRUE(session.wait_for_text("fin 1")) << dump(session.rows());
        // The message wraps at the pane's width; the shell's line follows it.
        const auto rows = session.rows();
        const int fin = row_of(rows, "fin 1");
        std::string message;
        for (int r = 0; r < fin - 1; ++r) message += rows[static_cast<std::size_t>(r)];
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(rows[static_cast<std::size_t>(fin - 1)], "fin 1");
        EXPECT_EQ(scratch.read("out"), "");
        ASSERT_TRUE(
            session.wait_until([&](const auto&) { return !scratch.read("after").empty(); }));
        EXPECT_EQ(scratch.read("after"), scratch.read("before"));
    }
}

}  // namespace
}  // namespace orbical::e2e
