// The reply to a command: the installer's figures for one site, a batch read from standard
// input, the satellite list, or the text the parse already made. Pure, no I/O.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "cli/command_line.h"
#include "figures/civil_date.h"

namespace orbical {

// What a reply may need beyond the arguments: the date of today for the figures without
// --date, and for a batch what standard input holds.
struct CommandLineInput {
    CivilDate today;
    std::string_view standard_input;
};

// For any command but the screens.
CommandLineReply reply_to(const Command& command, const CommandLineInput& input);

// The arguments after the program's name read and answered at once, as the page asks: nothing
// when they ask for the screens.
std::optional<CommandLineReply> reply_to_command_line(std::span<const std::string_view> arguments,
                                                      const CommandLineInput& input);

}  // namespace orbical
