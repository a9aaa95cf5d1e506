// Keys typed while the terminal is too small wait until the screen can be shown again: the
// user never acts on a screen they cannot see.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/emulator.h"
#include "support/pty_program.h"
#include "terminal/terminal_sequences.h"

namespace orbical::e2e {
namespace {

using namespace std::chrono_literals;

TEST(SizeMessage, KeysWaitUntilTheScreenIsShownAgain) {
    PtyProgram program({.argv = {ORBICAL_BINARY},
                        .environment = {"TERM=xterm-256color"},
                        .columns = 60,
                        .rows = 20});
    ASSERT_TRUE(program.wait_for_text("Terminal trop petit : 60 x 20, il faut 80 x 25."));
    program.type(" ");  // on the title: would go on to the menu
    std::this_thread::sleep_for(200ms);
    const std::size_t before_resize = program.output().size();
    program.resize(80, 25);
    ASSERT_TRUE(program.wait_for_text("M E N U")) << "the key is not taken once the screen shows";

    // The first screen drawn once the terminal is large enough again: the title, as it was.
    const std::string output = program.output().substr(before_resize);
    const std::size_t first_frame_end = output.find(sequence::sync_end);
    ASSERT_NE(first_frame_end, std::string::npos);
    Emulator first(80, 25);
    first.feed(output.substr(0, first_frame_end + sequence::sync_end.size()));
    const auto rows = first.rows();
    EXPECT_NE(rows[18].find("appuyer sur une touche ."), std::string::npos) << rows[18];
}

// A terminal too small is asked once to grow to 80x25; at a stop it is asked back to its size
// with the hand-back, on continuing to grow again, and at the end back to its size. The
// harness's terminal does not grow: the size message shows, as before.
TEST(SizeMessage, TooSmallTerminalIsAskedToGrowAndBack) {
    PtyProgram program({.argv = {ORBICAL_BINARY},
                        .environment = {"TERM=xterm-256color"},
                        .columns = 60,
                        .rows = 20});
    ASSERT_TRUE(program.wait_for_text("Terminal trop petit : 60 x 20, il faut 80 x 25."));
    const std::string grow = "\x1b[8;25;80t", back = "\x1b[8;20;60t";
    const std::string started = program.output();
    EXPECT_EQ(started.find(grow), 0u) << "asked first, before the take-over";
    EXPECT_EQ(started.find(grow, 1), std::string::npos) << "asked more than once";
    // The program leads a process group that cannot be stopped: it goes on at once.
    kill(program.pid(), SIGTSTP);
    ASSERT_TRUE(program.wait_until([&](const auto&) {
        const std::string output = program.output();
        const std::size_t handed = output.find(back, started.size());
        return handed != std::string::npos && output.find(grow, handed) != std::string::npos;
    })) << "not asked back at the stop and to grow again";
    const std::size_t before_end = program.output().size();
    program.type(" ");
    std::this_thread::sleep_for(100ms);
    kill(program.pid(), SIGTERM);
    ASSERT_TRUE(program.wait_for_exit());
    EXPECT_NE(program.output().find(back, before_end), std::string::npos) << "not asked back";
}

}  // namespace
}  // namespace orbical::e2e
