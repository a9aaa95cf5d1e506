#include "cli/figures_command.h"

#include <cmath>
#include <utility>

#include "cli/figures_batch.h"
#include "cli/figures_report.h"
#include "cli/joined_text.h"
#include "cli/last_degrees_report.h"
#include "cli/satellite_listing.h"
#include "cli/today_listing.h"
#include "console/program_message.h"
#include "figures/angles.h"

namespace orbical {

namespace {

CommandLineReply output(std::string text) {
    return {CommandLineReply::Stream::output, std::move(text), 0, {}};
}

// The last degrees for the site and satellite of the figures, on the same meridians.
LastDegrees last_degrees_of(const FiguresOptions& options) {
    LastDegreesQuery q = options.last;
    q.latitude = options.query.latitude;
    q.longitude = meridian(options.query.longitude);
    q.satellite = meridian(options.query.satellite);
    return last_degrees(q);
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
    const LastDegrees degrees = last_degrees_of(options);
    const bool in_sight = !answer.figures->below_horizon;
    switch (options.format) {
        case FiguresFormat::json: {
            // The site's object, its last figures after its own.
            std::string json = figures_json(*answer.figures);
            json.pop_back();
            append_last_degrees_json(json, degrees, in_sight);
            return output(json + "}\n");
        }
        case FiguresFormat::csv: {
            std::string line = figures_csv(*answer.figures);
            append_last_degrees_csv(line, degrees, in_sight);
            return output(
                joined({figures_csv_header(), last_degrees_csv_header(), "\n", line, "\n"}));
        }
        case FiguresFormat::text:
            break;
    }
    return output(joined({figures_text(options.query, *answer.figures),
                          last_degrees_text(options.last, degrees, in_sight)}));
}

// The satellites above a site's horizon, once its latitude is one.
CommandLineReply visible_reply(const FiguresOptions& options) {
    if (!(std::abs(options.query.latitude) <= 90.0))
        return {CommandLineReply::Stream::error,
                program_message(
                    joined({refusal_message(FiguresRefusal::latitude,
                                            refused_text(options, FiguresRefusal::latitude)),
                            ".\n"})),
                1,
                {}};
    return output(
        visible_listing(options.query.latitude, meridian(options.query.longitude), options.format));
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
        case Command::Action::today_list:
            return output(today_listing(options.format));
        case Command::Action::visible:
            return visible_reply(options);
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
