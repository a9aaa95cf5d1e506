// What the command line asks for. The program takes no arguments for its work; --help,
// -h and --version answer with a text, any other argument is refused. Pure, no I/O.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orbical {

struct CommandLineReply {
    enum class Stream { output, error };
    Stream stream;
    std::string text;  // UTF-8, ends with a line end
    int status;        // the exit status
};

// The arguments after the program's name. Nothing: run the full-screen program. Otherwise
// what to print, where, and the exit status; the terminal is then left alone.
std::optional<CommandLineReply> reply_to_command_line(std::span<const std::string_view> arguments);

// A text from outside (an argument, an environment variable), made UTF-8, as the program may
// echo it: as given, except that control characters (C0, DEL and C1) and bytes that are no
// UTF-8 are written as \xHH, so that none reaches the terminal.
std::string printable(std::string_view text);

}  // namespace orbical
