// What the command line asks for, read once: show the screens, print a reply that needs
// nothing more (--help, --version, a refusal), or the installer's figures for one site, for a
// batch read from standard input, or the satellite list. Pure, no I/O.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/figures_options.h"

namespace orbical {

struct CommandLineReply {
    enum class Stream { output, error };
    Stream stream;
    std::string text;  // UTF-8, ends with a line end
    int status;        // the exit status
    // More for standard error, after text: the lines --batch refused.
    std::string error_text;
};

struct Command {
    enum class Action { screens, reply, site, batch, list, today_list, visible };
    Action action;
    CommandLineReply reply;  // for reply
    FiguresOptions options;  // for site, batch, the lists and visible
};

// The arguments after the program's name. None: the screens. --help or --version: their
// text, whatever else is asked, once every argument is a known option. Otherwise the figures'
// options, or the one French line that says which argument is wrong.
Command parse_command_line(std::span<const std::string_view> arguments);

}  // namespace orbical
