// What the command line asks for. Without arguments the full-screen program runs; --help,
// -h and --version answer with a text; the installer's figures options (figures_options.h)
// answer with the figures; any other argument is refused. Pure, no I/O.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "figures/civil_date.h"

namespace orbical {

struct CommandLineReply {
    enum class Stream { output, error };
    Stream stream;
    std::string text;  // UTF-8, ends with a line end
    int status;        // the exit status
    // More for standard error, after text: the lines --batch refused.
    std::string error_text;
};

// What a reply may need beyond the arguments: the date of today for the figures, and what
// standard input holds when reads_standard_input (figures_command.h) says it is read.
struct CommandLineInput {
    CivilDate today{2025, 1, 1};
    std::string_view standard_input;
};

// The arguments after the program's name. Nothing: run the full-screen program. Otherwise
// what to print, where, and the exit status; the terminal is then left alone.
std::optional<CommandLineReply> reply_to_command_line(std::span<const std::string_view> arguments,
                                                      const CommandLineInput& input = {});

// The refusal of an unknown argument, without its line end.
std::string unknown_argument_message(std::string_view argument);

// A text from outside (an argument, an environment variable), made UTF-8, as the program may
// echo it: as given, except that control characters (C0, DEL and C1) and bytes that are no
// UTF-8 are written as \xHH, so that none reaches the terminal.
std::string printable(std::string_view text);

}  // namespace orbical
