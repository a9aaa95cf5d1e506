#include "app/command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "screens/program_version.h"
#include "support/case_name.h"

namespace orbical {
namespace {

using Stream = CommandLineReply::Stream;

struct Case {
    const char* name;
    std::vector<std::string_view> arguments;
    Stream stream;
    std::string starts_with;  // the reply's first characters
    int status;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class CommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLine, RepliesOnTheRightStreamWithItsStatus) {
    const auto reply = reply_to_command_line(GetParam().arguments);
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->stream, GetParam().stream);
    EXPECT_EQ(reply->text.substr(0, GetParam().starts_with.size()), GetParam().starts_with);
    EXPECT_EQ(reply->status, GetParam().status);
    EXPECT_EQ(reply->text.back(), '\n');
}

const std::string usage = "Usage : orbical [-h | --help | --version]\n";
const std::string version = std::string("orbical ") + program_version + "\n";
const std::string unknown = "orbical : argument inconnu « ";

const Case cases[] = {
    {"--help", {"--help"}, Stream::output, usage, 0},
    {"-h", {"-h"}, Stream::output, usage, 0},
    {"--version", {"--version"}, Stream::output, version, 0},
    {"the first known one decides: help", {"--help", "--version"}, Stream::output, usage, 0},
    {"the first known one decides: version", {"--version", "-h"}, Stream::output, version, 0},
    {"an unknown option", {"--aide"}, Stream::error, unknown + "--aide » ;", 2},
    {"options are told by case", {"-H"}, Stream::error, unknown + "-H » ;", 2},
    {"no value after --help", {"--help="}, Stream::error, unknown + "--help= » ;", 2},
    {"no operand", {"3"}, Stream::error, unknown + "3 » ;", 2},
    {"an empty argument", {""}, Stream::error, unknown + " » ;", 2},
    {"unknown after a known one", {"--version", "x"}, Stream::error, unknown + "x » ;", 2},
};

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLine, ::testing::ValuesIn(cases), test::by_case_name);

TEST(CommandLine, NoArgumentRunsTheProgram) {
    EXPECT_FALSE(reply_to_command_line({}).has_value());
}

// The refusal is one line that points to --help, and an argument carrying control
// characters (C0, DEL, C1 as U+009B) or bytes that are no UTF-8 cannot drive the terminal
// through it.
TEST(CommandLine, RefusalIsOneLineWithoutControlCharacters) {
    const auto reply =
        reply_to_command_line(std::vector<std::string_view>{"\x1b[2J\x07\n\x7f\xc3\xa9\xc2\x9b"
                                                            "2J\x9d\xc2"});
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->text,
              "orbical : argument inconnu « \\x1B[2J\\x07\\x0A\\x7F\xc3\xa9\\x9B2J\\x9D\\xC2 » ; "
              "orbical --help donne l'usage.\n");
}

// What the usage tells: the terminal it needs, the menu keys, the environment it reads and
// where the manual is, in lines that fit an 80-column terminal without wrapping.
TEST(CommandLine, UsageTellsTheTerminalTheKeysTheEnvironmentAndTheManual) {
    const std::string text = reply_to_command_line(std::vector<std::string_view>{"--help"})->text;
    for (const char* part :
         {"terminal interactif d'au\nmoins 80 × 25", "\n  E  ", "\n  C  ", "\n  L  ", "\n  A  ",
          "\n  Q  ", "\n  TERM ", "\n  COLORTERM ", "\n  STY ", "\n  ORBICAL_SOUND ",
          "\n  SSH_CONNECTION, SSH_CLIENT, SSH_TTY\n", "LC_ALL, LC_CTYPE, LANG", "man orbical"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // Columns, not bytes: every byte but UTF-8 continuation bytes starts a character.
        int columns = 0;
        for (std::size_t i = start; i < end; ++i)
            if ((static_cast<unsigned char>(text[i]) & 0xc0) != 0x80) ++columns;
        EXPECT_LT(columns, 80) << text.substr(start, end - start);
        start = end + 1;
    }
}

}  // namespace
}  // namespace orbical
