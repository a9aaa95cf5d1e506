/*
 * Checks the command lines that are answered without computing anything. A helper hands the
 * arguments to parse_command_line and gives back its reply, or nothing when the parse chose
 * another action; the table's rows then compare stream, opening text and status. Two plain tests
 * cover the empty command line and the escaping of a refused argument before it is echoed.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "console/program_version.h"
#include "support/case_name.h"

namespace orbical {
namespace {

using Stream = CommandLineReply::Stream;

struct Case {
    const char* name;
    std::vector<std::string_view> arguments;
    Stream stream;
    // Only the opening is compared, so the rest of the help text can change without touching the
    // rows.
    std::string starts_with;  // the reply's first characters
    int status;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class CommandLine : public ::testing::TestWithParam<Case> {};

// The reply the parse makes alone, with nothing to compute.
std::optional<CommandLineReply> reply_to_command_line(std::span<const std::string_view> arguments) {
    const Command command = parse_command_line(arguments);
    if (command.action != Command::Action::reply) return std::nullopt;
    return command.reply;
}

TEST_P(CommandLine, RepliesOnTheRightStreamWithItsStatus) {
    const auto reply = reply_to_command_line(GetParam().arguments);
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->stream, GetParam().stream);
    // substr stops at the end of a shorter reply, which then simply differs from the expected
    // opening.
    EXPECT_EQ(reply->text.substr(0, GetParam().starts_with.size()), GetParam().starts_with);
    EXPECT_EQ(reply->status, GetParam().status);
    EXPECT_EQ(reply->text.back(), '\n');
}

const std::string usage = "Usage : orbical [-h | --help | --version]\n";
const std::string version = std::string("orbical ") + program_version + "\n";
// Left open after the opening quote mark: each row adds the argument as echoed and the closing
// mark.
const std::string unknown = "orbical : argument inconnu « ";

// The strings above must stay defined before this table, since the objects of one file are
// initialised in order.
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
    EXPECT_EQ(parse_command_line({}).action, Command::Action::screens);
}

// The refusal is one line that points to --help, and an argument carrying control
// characters (C0, DEL, C1 as U+009B) or bytes that are no UTF-8 cannot drive the terminal
// through it.
TEST(CommandLine, RefusalIsOneLineWithoutControlCharacters) {
    // The literal is split after \x9b because a hex escape would otherwise take the 2 that follows
    // as one more digit. The pair C2 9B decodes to U+009B and comes out as a single \x9B, the é
    // passes untouched, and the stray bytes 9D and C2 are escaped one by one.
    const auto reply =
        reply_to_command_line(std::vector<std::string_view>{"\x1b[2J\x07\n\x7f\xc3\xa9\xc2\x9b"
                                                            "2J\x9d\xc2"});
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->text,
              "orbical : argument inconnu « \\x1B[2J\\x07\\x0A\\x7F\xc3\xa9\\x9B2J\\x9D\\xC2 » ; "
              "orbical --help donne l'usage.\n");
}

}  // namespace
}  // namespace orbical
