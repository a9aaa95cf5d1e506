// The replies of the installer's figures options: one site, a batch read from standard
// input, the satellite list. Pure, no I/O.
#pragma once

#include <span>
#include <string_view>

#include "app/command_line.h"

namespace orbical {

// For arguments that ask for the figures (asks_for_figures).
CommandLineReply figures_reply(std::span<const std::string_view> arguments,
                               const CommandLineInput& input);

// True when the arguments ask for standard input to be read first (--batch): it is read to
// its end before the reply is made.
bool reads_standard_input(std::span<const std::string_view> arguments);

}  // namespace orbical
