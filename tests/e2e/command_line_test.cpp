// The real binary given arguments, with and without a terminal: what it writes where, its
// exit status, and that the terminal receives nothing else and keeps its mode.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "cli/figures_command.h"
#include "support/case_name.h"
#include "support/command_output.h"
#include "support/locales.h"

namespace orbical::e2e {
namespace {

const std::string program = ORBICAL_BINARY;

struct Finished {
    std::string output;  // standard output: the terminal's bytes, or the pipe's
    std::string error;   // standard error, always a pipe
    int status = -1;
    bool mode_kept = true;  // the terminal's termios as before the run
};

// Reads until the program closes its side (a pty's master then reads EIO), for at most a
// few seconds of silence: false when it is still writing or waiting.
bool read_until_closed(int fd, std::string& text) {
    char buffer[4096];
    for (;;) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 5000) <= 0) return false;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return true;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

bool same_mode(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

[[noreturn]] void exec_program(const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
}

// What the program wrote and its exit status. A program that does not finish, as the
// full-screen program would waiting for a key, is stopped: a failure, not a hang.
Finished finish(pid_t pid, int output, int error) {
    Finished run;
    // Small texts: reading one to its end before the other cannot block the program.
    if (!read_until_closed(output, run.output) || !read_until_closed(error, run.error))
        kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

// Standard input and output on an 80x25 pseudo-terminal, standard error on a pipe.
Finished run_on_terminal(const std::vector<std::string>& arguments) {
    int error_pipe[2];
    EXPECT_EQ(pipe(error_pipe), 0);
    int master = -1;
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
    if (pid == 0) {
        dup2(error_pipe[1], STDERR_FILENO);
        close(error_pipe[0]);
        close(error_pipe[1]);
        exec_program(arguments);
    }
    close(error_pipe[1]);
    termios before{};
    tcgetattr(master, &before);
    Finished run = finish(pid, master, error_pipe[0]);
    termios after{};
    tcgetattr(master, &after);
    run.mode_kept = same_mode(before, after);
    close(master);
    close(error_pipe[0]);
    return run;
}

// No terminal anywhere: standard input from /dev/null, output and error on pipes.
Finished run_without_terminal(const std::vector<std::string>& arguments) {
    int output_pipe[2], error_pipe[2];
    EXPECT_EQ(pipe(output_pipe), 0);
    EXPECT_EQ(pipe(error_pipe), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDONLY);
        dup2(null, STDIN_FILENO);
        dup2(output_pipe[1], STDOUT_FILENO);
        dup2(error_pipe[1], STDERR_FILENO);
        for (const int fd : {null, output_pipe[0], output_pipe[1], error_pipe[0], error_pipe[1]})
            close(fd);
        exec_program(arguments);
    }
    close(output_pipe[1]);
    close(error_pipe[1]);
    const Finished run = finish(pid, output_pipe[0], error_pipe[0]);
    close(output_pipe[0]);
    close(error_pipe[0]);
    return run;
}

// The terminal turns each line end into carriage return and line feed.
std::string as_on_terminal(const std::string& text) {
    std::string bytes;
    for (const char c : text) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    return bytes;
}

struct Case {
    const char* name;
    std::vector<std::string> arguments;
    bool terminal;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class Arguments : public ::testing::TestWithParam<Case> {};

// Exactly the reply, on its stream, with its status: no other byte reaches the terminal.
TEST_P(Arguments, AreAnsweredWithoutTouchingTheTerminal) {
    const Case& c = GetParam();
    const std::vector<std::string_view> views(c.arguments.begin(), c.arguments.end());
    // Every case that makes figures gives its date.
    const auto reply = reply_to_command_line(views, {{2026, 6, 21}, {}, {}});
    ASSERT_TRUE(reply.has_value());
    const bool on_output = reply->stream == CommandLineReply::Stream::output;

    const Finished run =
        c.terminal ? run_on_terminal(c.arguments) : run_without_terminal(c.arguments);
    const std::string output = on_output ? reply->text : "";
    EXPECT_EQ(run.output, c.terminal ? as_on_terminal(output) : output);
    EXPECT_EQ(run.error, on_output ? "" : reply->text);
    EXPECT_EQ(run.status, reply->status);
    EXPECT_TRUE(run.mode_kept);
}

const Case cases[] = {
    {"--help on a terminal", {"--help"}, true},
    {"--help without a terminal", {"--help"}, false},
    {"-h on a terminal", {"-h"}, true},
    {"-h without a terminal", {"-h"}, false},
    {"--version on a terminal", {"--version"}, true},
    {"--version without a terminal", {"--version"}, false},
    {"an unknown option on a terminal", {"--couleurs"}, true},
    {"an unknown option without a terminal", {"--couleurs"}, false},
    {"an argument that is a terminal sequence", {"\x1b[2J"}, true},
    {"the figures on a terminal",
     {"--site", "-100,35", "--satellite", "-90", "--date", "2026-06-21"},
     true},
    {"the figures in json without a terminal",
     {"--site", "-100,35", "--satellite", "-90", "--date", "2026-06-21", "--format", "json"},
     false},
    {"the satellite list on a terminal", {"--list"}, true},
    {"a refused latitude on a terminal",
     {"--site", "2,95", "--satellite", "19.2", "--date", "2026-06-21"},
     true},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, Arguments, ::testing::ValuesIn(cases), test::by_case_name);

// A reply that cannot be written is a failure, not a success.
TEST(CommandLine, ReplyThatCannotBeWrittenFails) {
    const std::string command = program + " --version > /dev/full";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

struct MessageCase {
    const char* name;
    const char* locale;
    std::string command;  // after the program's path: arguments and redirections (sh)
    std::string part;     // in the locale's character set
    std::string environment = "";
};

void PrintTo(const MessageCase& c, std::ostream* out) {
    *out << c.name;
}

class Messages : public ::testing::TestWithParam<MessageCase> {};

// The texts before the screens, the figures' text among them, are written in the locale's
// character set, and nothing they write can drive the terminal, by C1 controls (CSI, OSC) no
// more than by C0 ones: an 8-bit terminal obeys bytes 0x80-0x9F, where KOI8-R has its °.
TEST_P(Messages, AreInTheLocalesCharacterSetAndEscapeEveryControl) {
    const MessageCase& c = GetParam();
    if (!locale_exists(c.locale))
        GTEST_SKIP() << "the locale " << c.locale << " is missing: tools/setup test generates it";
    const std::string said =
        command_output("LC_ALL=" + std::string(c.locale) + " " + c.environment + " " + program +
                       " " + c.command + " 2>&1");
    EXPECT_NE(said.find(c.part), std::string::npos) << said;
    if (std::string_view(c.locale) != "C.UTF-8") {
        EXPECT_EQ(said.find('\xC3'), std::string::npos) << "UTF-8 in " << c.locale << ": " << said;
        const auto c1 = std::find_if(said.begin(), said.end(), [](char byte) {
            return static_cast<unsigned char>(byte) >= 0x80 &&
                   static_cast<unsigned char>(byte) <= 0x9F;
        });
        EXPECT_EQ(c1, said.end()) << "a C1 control in " << c.locale << ": " << said;
    }
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, Messages,
    ::testing::Values(
        MessageCase{"usage in Latin-1", "fr_FR.ISO-8859-1", "--help",
                    "g\xE9ostationnaire. On tape"},
        MessageCase{"refusal in Latin-1, its C1 byte escaped", "fr_FR.ISO-8859-1",
                    "\"$(printf '\\351\\2332J')\"", "inconnu \xAB \xE9\\x9B2J \xBB ;"},
        MessageCase{"no terminal, in Latin-1", "fr_FR.ISO-8859-1", "</dev/null",
                    "80 x 25 caract\xE8res.\n"},
        MessageCase{"usage in KOI8-R, letters without accents", "ru_RU.KOI8-R", "--help",
                    "geostationnaire. On tape"},
        MessageCase{"figures in Latin-1, the degree sign its own", "fr_FR.ISO-8859-1",
                    "--site 2.35E,48.85N --satellite 19.2E --date 2026-12-24",
                    "longitude 2.35\xB0 E"},
        MessageCase{"figures in KOI8-R, whose degree sign is a C1 byte: deg", "ru_RU.KOI8-R",
                    "--site 2.35E,48.85N --satellite 19.2E --date 2026-12-24",
                    "longitude 2.35deg E"},
        MessageCase{"CSI in UTF-8 escaped", "C.UTF-8", "\"$(printf 'AAAA\\302\\2332JBBBB')\"",
                    "\xC2\xAB AAAA\\x9B2JBBBB \xC2\xBB"},
        MessageCase{"a byte that is no UTF-8 escaped", "C.UTF-8", "\"$(printf 'A\\233B')\"",
                    "\xC2\xAB A\\x9BB \xC2\xBB"},
        MessageCase{"OSC in ORBICAL_SOUND escaped", "C.UTF-8", "</dev/null",
                    "(et non \xC2\xAB \\x9D0;titre\\x07 \xC2\xBB)",
                    "ORBICAL_SOUND=\"$(printf '\\302\\2350;titre\\007')\""}),
    test::by_case_name);

// The figures as JSON or CSV are data for programs: UTF-8 in every locale.
TEST(CommandLine, FiguresAsDataAreUtf8InEveryLocale) {
    if (!locale_exists("ru_RU.KOI8-R"))
        GTEST_SKIP() << "the locale ru_RU.KOI8-R is missing: tools/setup test generates it";
    for (const char* format : {"csv", "json"}) {
        SCOPED_TRACE(format);
        const std::string listed = command_output("LC_ALL=ru_RU.KOI8-R " + program +
                                                  " --list --format " + std::string(format));
        EXPECT_NE(listed.find("Norv\xC3\xA8ge"), std::string::npos) << listed;
    }
}

}  // namespace
}  // namespace orbical::e2e
