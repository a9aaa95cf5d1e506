#include "cli/figures_command.h"

#include <utility>

#include "cli/figures_batch.h"
#include "cli/figures_report.h"
#include "cli/joined_text.h"
#include "cli/satellite_listing.h"
#include "console/program_message.h"

namespace orbical {

namespace {

CommandLineReply output(std::string text) {
    return {CommandLineReply::Stream::output, std::move(text), 0, {}};
}

CommandLineReply one_site(const FiguresOptions& options) {
    const FiguresAnswer answer = installation_figures(options.query);
    if (!answer.figures)
        return {
            CommandLineReply::Stream::error,
            program_message(joined(
                {refusal_message(answer.refusal, refused_text(options, answer.refusal)), ".\n"})),
            1,
            {}};
    switch (options.format) {
        case FiguresFormat::json:
            return output(figures_json(*answer.figures) + "\n");
        case FiguresFormat::csv:
            return output(joined({figures_csv_header(), "\n", figures_csv(*answer.figures), "\n"}));
        case FiguresFormat::text:
            break;
    }
    return output(figures_text(options.query, *answer.figures));
}

}  // namespace

CommandLineReply reply_to(const Command& command, const CommandLineInput& input) {
    FiguresOptions options = command.options;
    options.query.date = options.date.value_or(input.today);
    switch (command.action) {
        case Command::Action::screens:
        case Command::Action::reply:
            break;
        case Command::Action::site:
            return one_site(options);
        case Command::Action::batch: {
            BatchOutput batch = run_batch(options, input.standard_input);
            return {CommandLineReply::Stream::output, std::move(batch.lines),
                    batch.any_refused ? 1 : 0, std::move(batch.errors)};
        }
        case Command::Action::list:
            return output(satellite_listing(options.format));
    }
    return command.reply;
}

std::optional<CommandLineReply> reply_to_command_line(std::span<const std::string_view> arguments,
                                                      const CommandLineInput& input) {
    const Command command = parse_command_line(arguments);
    if (command.action == Command::Action::screens) return std::nullopt;
    return reply_to(command, input);
}

}  // namespace orbical
