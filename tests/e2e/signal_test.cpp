// Signals and stalls on the real program: whatever the terminal does, a signal that ends the
// program hands the terminal back first and ends it at once with that signal's status; a
// terminal that stops reading for a while only slows it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "support/pty_program.h"
#include "terminal/terminal_sequences.h"

namespace orbical::e2e {
namespace {

using namespace std::chrono_literals;

const char* const term = "TERM=xterm-256color";

PtyProgram::Options program_options(bool nonblocking = false) {
    return {.argv = {ORBICAL_BINARY}, .environment = {term}, .nonblocking = nonblocking};
}

bool same_mode(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// At the menu, the satellite list and back again, on and on, into a terminal that no longer
// reads, until the screens fill its output and the program waits to write (or, where the
// terminal is non-blocking, has waited a while). Refused keys would not do: typed on and on
// they are one burst, dropped without a bell after the first.
::testing::AssertionResult fill_output(PtyProgram& program, bool until_blocked = true) {
    if (!program.wait_for_text("appuyer sur une touche") || !program.type(" ") ||
        !program.wait_for_text("M E N U"))
        return ::testing::AssertionFailure() << "the menu does not show";
    program.set_reading(false);
    const auto deadline = std::chrono::steady_clock::now() + (until_blocked ? 20s : 1s);
    while (std::chrono::steady_clock::now() < deadline) {
        if (until_blocked && program.blocked_call() == SYS_write)
            return ::testing::AssertionSuccess();
        // The list, then the menu again, each drawn before the next key comes (a screen is
        // drawn when the program waits for a key).
        for (const char* key : {"l", " "}) {
            program.type(key, 20ms);
            std::this_thread::sleep_for(2ms);
        }
    }
    if (!until_blocked) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the program is not blocked writing but in " << program.blocked_call();
}

class BlockedOutput : public ::testing::TestWithParam<int> {};

TEST_P(BlockedOutput, SignalEndsTheProgramAtOnce) {
    const int signal = GetParam();
    PtyProgram program(program_options());
    const termios before = program.terminal_mode();
    ASSERT_TRUE(fill_output(program));
    kill(program.pid(), signal);
    const auto status = program.wait_for_exit(1000ms);
    ASSERT_TRUE(status && WIFSIGNALED(*status) && WTERMSIG(*status) == signal)
        << describe_status(status);
    EXPECT_TRUE(same_mode(program.terminal_mode(), before));
}

INSTANTIATE_TEST_SUITE_P(Signals, BlockedOutput, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

// Another program left the terminal non-blocking: a stall of 5 s must not end this one, and
// the terminal is left non-blocking again at the end.
TEST(Signals, NonBlockingTerminalThatStallsOnlySlowsTheProgram) {
    PtyProgram program(program_options(true));
    ASSERT_TRUE(fill_output(program, false));
    std::this_thread::sleep_for(5s);
    program.set_reading(true);
    EXPECT_FALSE(program.wait_for_exit(0ms)) << describe_status(program.wait_for_exit(0ms));
    std::this_thread::sleep_for(500ms);  // the refused keys worked through
    program.type("l");
    ASSERT_TRUE(program.wait_for_text("Marco Polo 1"))
        << describe_status(program.wait_for_exit(0ms));
    program.type(" ");
    ASSERT_TRUE(program.wait_for_text("M E N U"));
    program.type("q");
    const auto status = program.wait_for_exit();
    ASSERT_TRUE(status && WIFEXITED(*status)) << describe_status(status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_TRUE(program.terminal_flags() & O_NONBLOCK);
}

// Every signal whose default action ends the process: the program dies of it, with the
// terminal's mode as it was and the cursor shown again after the last frame.
TEST(Signals, EveryFatalSignalHandsTheTerminalBackFirst) {
    const std::vector<int> signals = {
        SIGTERM, SIGHUP,  SIGINT,  SIGQUIT,   SIGABRT,  SIGUSR1,      SIGUSR2,
        SIGALRM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF,  SIGSYS,       SIGTRAP,
        SIGPIPE, SIGIO,   SIGPWR,  SIGSTKFLT, SIGRTMIN, SIGRTMIN + 5, SIGRTMAX,
    };
    for (const int signal : signals) {
        SCOPED_TRACE(std::string(strsignal(signal)) + " (" + std::to_string(signal) + ")");
        PtyProgram program(program_options());
        const termios before = program.terminal_mode();
        ASSERT_TRUE(program.wait_for_text("appuyer sur une touche"));
        kill(program.pid(), signal);
        const auto status = program.wait_for_exit(2000ms);
        ASSERT_TRUE(status && WIFSIGNALED(*status) && WTERMSIG(*status) == signal)
            << describe_status(status);
        EXPECT_TRUE(same_mode(program.terminal_mode(), before));
        std::this_thread::sleep_for(20ms);  // the last output read
        const std::string output = program.output();
        const std::size_t shown = output.rfind(sequence::show_cursor);
        ASSERT_NE(shown, std::string::npos) << "the cursor is not shown again";
        EXPECT_EQ(output.find(sequence::hide_cursor, shown), std::string::npos)
            << "the cursor is hidden again after it was shown";
    }
}

}  // namespace
}  // namespace orbical::e2e
