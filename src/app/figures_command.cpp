/*
 * Turns parsed figures options into a reply: a stream, its text and an exit status. figures_reply
 * parses the arguments, answers a refusal or a help request first, then hands over to the batch,
 * the satellite list or one_site. A refused command line carries the status the parser chose,
 * while figures refused for their values give 1. reads_standard_input runs the same parser
 * beforehand, so both agree on whether the input is needed.
 */
#include "app/figures_command.h"

#include <array>

#include "app/figures_batch.h"
#include "app/figures_options.h"
#include "app/figures_report.h"
#include "app/joined_text.h"
#include "app/satellite_listing.h"

namespace orbical {

namespace {

CommandLineReply output(std::string text) {
    return {CommandLineReply::Stream::output, std::move(text), 0, {}};
}
CommandLineReply refusal(const std::string& message, int status) {
    return {CommandLineReply::Stream::error, message + "\n", status, {}};
}

// A refusal goes to the error stream as a French line whatever the format, json included.
CommandLineReply one_site(const FiguresOptions& options) {
    const FiguresAnswer answer = installation_figures(options.query);
    if (!answer.figures)
        return refusal(
            joined({"orbical : ",
                    refusal_message(answer.refusal, refused_text(options, answer.refusal)), "."}),
            1);
    switch (options.format) {
        case FiguresFormat::json:
            return output(figures_json(*answer.figures) + "\n");
        case FiguresFormat::csv:
            return output(joined({figures_csv_header(), "\n", figures_csv(*answer.figures), "\n"}));
        case FiguresFormat::text:
            break;
    }
    // figures_text ends its own last line, unlike the JSON and CSV texts above.
    return output(figures_text(options.query, *answer.figures));
}

}  // namespace

bool reads_standard_input(std::span<const std::string_view> arguments) {
    // Only a sound --batch: a refused command line or --help answers at once, rather than
    // after an end of input that a terminal would wait for.
    if (!asks_for_figures(arguments)) return false;
    // The date is only a filler: parsing copies it into the query and no refusal depends on it.
    const ParsedOptions parsed = parse_figures_options(arguments, {2025, 1, 1});
    return parsed.options && parsed.options->task == FiguresTask::batch &&
           parsed.options->help_or_version.empty();
}

CommandLineReply figures_reply(std::span<const std::string_view> arguments,
                               const CommandLineInput& input) {
    const ParsedOptions parsed = parse_figures_options(arguments, input.today);
    if (!parsed.options) return refusal(parsed.refusal.message, parsed.refusal.status);
    const FiguresOptions& options = *parsed.options;
    // --help or --version among the options answers as alone.
    if (!options.help_or_version.empty())
        return *reply_to_command_line(std::array{options.help_or_version});
    switch (options.task) {
        case FiguresTask::batch: {
            BatchOutput batch = run_batch(options, input.standard_input);
            // One refused line makes the status 1, yet the figures of the accepted lines still go
            // out.
            return {CommandLineReply::Stream::output, std::move(batch.lines),
                    batch.any_refused ? 1 : 0, std::move(batch.errors)};
        }
        case FiguresTask::list:
            return output(satellite_listing(options.format));
        case FiguresTask::one_site:
            break;
    }
    return one_site(options);
}

}  // namespace orbical
