// --batch through the real binary: a record for each line in, written as its line comes in,
// the refused ones also told on standard error, and input and output errors named.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>

#include "support/case_name.h"
#include "support/scratch.h"

namespace orbical::e2e {
namespace {

const std::string program = ORBICAL_BINARY;

struct BatchRun {
    std::string output, error;
    int status;
};

// redirections: in place of "< in > out" where the case needs its own (sh).
BatchRun run_batch(const std::string& input, const std::string& options,
                   const std::string& environment = "", const std::string& redirections = "") {
    Scratch scratch;
    std::ofstream(scratch.file("in")) << input;
    const std::string command =
        environment + " " + program + " --batch " + options + " " +
        (redirections.empty() ? "< " + scratch.file("in") + " > " + scratch.file("out")
                              : redirections) +
        " 2> " + scratch.file("err");
    const int status = std::system(command.c_str());
    return {scratch.read("out"), scratch.read("err"), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(FiguresBatch, WritesARecordForEachLineAndTellsTheBadOnes) {
    const BatchRun run =
        run_batch("-100,35,-90\n2,95,19.2\n6,48,-120\n", "--date 2026-06-21 --format csv");
    ASSERT_EQ(run.output.rfind("line,longitude,latitude,position,date,offset,azimuth,", 0), 0u)
        << run.output;
    const std::size_t header_end = run.output.find('\n');
    const std::string first = run.output.substr(header_end + 1, 36);
    EXPECT_EQ(first, "1,-100,35,-90,2026-06-21,,162.9,17.1");
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 4);
    EXPECT_EQ(run.error,
              "orbical : ligne 2 : latitude « 95 » hors limites : elle est comprise entre -90 "
              "et 90 degrés ; l'ordre est longitude puis latitude.\n");
    EXPECT_EQ(run.status, 1);
}

// In a Latin-1 locale the input is Latin-1, and so are the record and the line that name a
// bad value.
// The input and the messages in the locale's set; the records, data for programs, in UTF-8.
TEST(FiguresBatch, ReadsTheLocalesCharacterSetAndWritesDataInUtf8) {
    const BatchRun run = run_batch("2,4\xe9,19.2\n", "", "LC_ALL=fr_FR.ISO-8859-1");
    EXPECT_NE(run.output.find("\"message\":\"latitude « 4é » : ce n'est pas un nombre "
                              "décimal\"}}\n"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.error,
              "orbical : ligne 1 : latitude \xab 4\xe9 \xbb : ce n'est pas un nombre d\xe9"
              "cimal.\n");
    EXPECT_EQ(run.status, 1);
}

TEST(FiguresBatch, EmptyInputWritesNothingAndSucceeds) {
    const BatchRun run = run_batch("", "");
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.error, "");
    EXPECT_EQ(run.status, 0);
}

struct IoCase {
    const char* name;
    std::string redirections;  // sh, in place of "< in > out"
    std::string error;
    int status;
};
void PrintTo(const IoCase& c, std::ostream* out) {
    *out << c.name;
}

class InputOutput : public ::testing::TestWithParam<IoCase> {};

// An input that cannot be read or an output that cannot be written is named in one line.
TEST_P(InputOutput, ErrorsAreNamed) {
    const IoCase& c = GetParam();
    Scratch scratch;
    std::ofstream(scratch.file("in")) << "-100,35,-90\n";
    std::string redirections = c.redirections;
    for (std::size_t at; (at = redirections.find("IN")) != std::string::npos;)
        redirections.replace(at, 2, scratch.file("in"));
    const BatchRun run = run_batch("", "--date 2026-06-21", "", redirections);
    EXPECT_EQ(run.error, c.error);
    EXPECT_EQ(run.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    FiguresBatch, InputOutput,
    ::testing::Values(
        IoCase{"a folder for input", "< /tmp > /dev/null",
               "orbical : impossible de lire l'entrée standard : c'est un dossier.\n", 2},
        IoCase{"a closed input", "<&- > /dev/null",
               "orbical : impossible de lire l'entrée standard : elle est fermée.\n", 2},
        IoCase{"a full disk", "< IN > /dev/full",
               "orbical : impossible d'écrire la sortie standard : plus de place sur le "
               "disque.\n",
               1},
        IoCase{"a closed output", "< IN >&-",
               "orbical : impossible d'écrire la sortie standard : elle est fermée.\n", 1}),
    test::by_case_name);

// A reply that cannot be written is named too.
TEST(FiguresBatch, AReplyThatCannotBeWrittenIsNamed) {
    Scratch scratch;
    const std::string command = program + " --version > /dev/full 2> " + scratch.file("err");
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(scratch.read("err"),
              "orbical : impossible d'écrire la sortie standard : plus de place sur le disque.\n");
}

// Reads from fd until a line end or the time is up.
std::string line_within(int fd, std::chrono::milliseconds time) {
    std::string text;
    const auto until = std::chrono::steady_clock::now() + time;
    while (text.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[4096];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

// The first answer comes before the second line is written: a script can talk to the batch.
TEST(FiguresBatch, AnswersEachLineAsItComes) {
    int to_program[2], from_program[2];
    ASSERT_EQ(pipe(to_program), 0);
    ASSERT_EQ(pipe(from_program), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(to_program[0], STDIN_FILENO);
        dup2(from_program[1], STDOUT_FILENO);
        for (const int fd : {to_program[0], to_program[1], from_program[0], from_program[1]})
            close(fd);
        execl(program.c_str(), program.c_str(), "--batch", "--date", "2026-06-21", nullptr);
        _exit(127);
    }
    close(to_program[0]);
    close(from_program[1]);
    ASSERT_EQ(write(to_program[1], "-100,35,-90\n", 12), 12);
    const std::string first = line_within(from_program[0], std::chrono::seconds(10));
    EXPECT_EQ(first.rfind("{\"line\":1,\"longitude\":-100,", 0), 0u) << first;
    ASSERT_EQ(write(to_program[1], "6,48,-120\n", 10), 10);
    const std::string second = line_within(from_program[0], std::chrono::seconds(10));
    EXPECT_EQ(second.rfind("{\"line\":2,", 0), 0u) << second;
    close(to_program[1]);
    int status = 0;
    waitpid(child, &status, 0);
    close(from_program[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A reader that has what it wanted ends the batch at once, quietly, by SIGPIPE as a pipeline
// expects, long before a million lines are computed.
TEST(FiguresBatch, EndsAtOnceWhenItsReaderIsGone) {
    Scratch scratch;
    const std::string command = "bash -c 'yes -- -100,35,-90 | head -n 1000000 | " + program +
                                " --batch --date 2026-06-21 2> " + scratch.file("err") +
                                " | head -n 1 > /dev/null; echo ${PIPESTATUS[2]} > " +
                                scratch.file("status") + "'";
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(scratch.read("status"), std::to_string(128 + SIGPIPE) + "\n");
    EXPECT_EQ(scratch.read("err"), "");
}

}  // namespace
}  // namespace orbical::e2e
