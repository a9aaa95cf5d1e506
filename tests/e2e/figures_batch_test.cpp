// --batch through the real binary: standard input read to its end, one line out for each
// good line in, the bad ones told on standard error, and the status at the end.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "support/scratch.h"

namespace orbical::e2e {
namespace {

const std::string program = ORBICAL_BINARY;

struct BatchRun {
    std::string output, error;
    int status;
};

BatchRun run_batch(const std::string& input, const std::string& options,
                   const std::string& environment = "") {
    Scratch scratch;
    std::ofstream(scratch.file("in")) << input;
    const std::string command = environment + " " + program + " --batch " + options + " < " +
                                scratch.file("in") + " > " + scratch.file("out") + " 2> " +
                                scratch.file("err");
    const int status = std::system(command.c_str());
    return {scratch.read("out"), scratch.read("err"), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(FiguresBatch, WritesALineForEachGoodLineAndTellsTheBadOnes) {
    const BatchRun run =
        run_batch("-100,35,-90\n2,95,19.2\n6,48,-120\n", "--date 2026-06-21 --format csv");
    ASSERT_EQ(run.output.rfind("azimuth,", 0), 0u) << run.output;
    const std::size_t header_end = run.output.find('\n');
    const std::string first = run.output.substr(header_end + 1, 12);
    EXPECT_EQ(first, "162.9,17.1,1");
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 3);
    EXPECT_EQ(run.error,
              "orbical : ligne 2 : latitude « 95 » hors limites : elle est comprise entre -90 "
              "et 90 degrés.\n");
    EXPECT_EQ(run.status, 1);
}

// In a Latin-1 locale the input is Latin-1, and so is the line that names a bad value.
TEST(FiguresBatch, ReadsAndWritesTheLocalesCharacterSet) {
    const BatchRun run = run_batch("2,4\xe9,19.2\n", "", "LC_ALL=fr_FR.ISO-8859-1");
    EXPECT_EQ(run.output, "");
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

}  // namespace
}  // namespace orbical::e2e
