// The reply to a command: the installer's figures for one site, a batch read from standard
// input, the satellite list, or the text the parse already made. Pure, no I/O.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "cli/command_line.h"
#include "cli/figures_report.h"
#include "figures/civil_date.h"

namespace orbical {

// What a reply may need beyond the arguments: the date of today for the figures without
// --date, for a batch what standard input holds, and the time zones --tz may name.
struct CommandLineInput {
    CivilDate today;
    std::string_view standard_input;
    // The zone of that name, or none when the system knows no such zone.
    std::function<std::optional<MomentZone>(std::string_view name)> time_zone;
};

// The zone --tz names (UTC without it), or the reply that refuses it.
struct ZoneOrRefusal {
    MomentZone zone;
    std::optional<CommandLineReply> refusal;
};
ZoneOrRefusal moment_zone(const FiguresOptions& options, const CommandLineInput& input);

// The options with the date the figures take: the one given, or today's.
FiguresOptions dated(FiguresOptions options, const CivilDate& today);

// For any command but the screens.
CommandLineReply reply_to(const Command& command, const CommandLineInput& input);

// The arguments after the program's name read and answered at once, as the page asks: nothing
// when they ask for the screens.
std::optional<CommandLineReply> reply_to_command_line(std::span<const std::string_view> arguments,
                                                      const CommandLineInput& input);

}  // namespace orbical
