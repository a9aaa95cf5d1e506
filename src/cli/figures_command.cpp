/*
 * Carries out a parsed Command and returns its output as a CommandLineReply, leaving the writing
 * to the caller. reply_to settles the date first, then the time zone for the two actions that tell
 * moments, and only then computes. Today's date, the standard input's text and the time zone
 * lookup all arrive in a CommandLineInput, so nothing here asks the system for them directly.
 */
#include "cli/figures_command.h"

#include <cmath>
#include <utility>

#include "cli/figures_batch.h"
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
// Adds the final stop and line end itself, so messages come without them. Callers choose the
// status: 1 for a site that has no answer, 2 for a time zone that is not known.
CommandLineReply refusal(std::string_view message, int status) {
    return {CommandLineReply::Stream::error, program_message(joined({message, ".\n"})), status, {}};
}

// The last degrees for the site and satellite of the figures, on the same meridians.
LastDegrees last_degrees_of(const FiguresOptions& options) {
    // Starts from the options read by read_last_degrees and adds the place. Latitude goes in as it
    // is, while both longitudes pass through meridian.
    LastDegreesQuery q = options.last;
    q.latitude = options.query.latitude;
    q.longitude = meridian(options.query.longitude);
    q.satellite = meridian(options.query.satellite);
    return last_degrees(q);
}

CommandLineReply one_site(const FiguresOptions& options, const MomentZone& zone) {
    const FiguresAnswer answer = installation_figures(options.query);
    if (!answer.figures) return refusal(refusal_with_hint(options, answer.refusal), 1);
    const LastDegrees degrees = last_degrees_of(options);
    // A satellite below the horizon is not a refusal: the figures exist, and the last degrees are
    // written with in_sight false.
    const bool in_sight = !answer.figures->below_horizon;
    switch (options.format) {
        case FiguresFormat::json: {
            // The site's object, its last figures after its own.
            std::string json = figures_json(*answer.figures, zone);
            // Removes the object's closing brace so that the last degrees join the same object;
            // the brace is put back with the line end.
            json.pop_back();
            append_last_degrees_json(json, degrees, in_sight);
            return output(json + "}\n");
        }
        case FiguresFormat::csv: {
            std::string line = figures_csv(*answer.figures, zone);
            append_last_degrees_csv(line, degrees, in_sight);
            return output(
                joined({figures_csv_header(), last_degrees_csv_header(), "\n", line, "\n"}));
        }
        case FiguresFormat::text:
            break;
    }
    return output(joined({figures_text(options.query, *answer.figures, zone),
                          last_degrees_text(options.last, degrees, in_sight)}));
}

// The satellites above a site's horizon, once its latitude is one.
CommandLineReply visible_reply(const FiguresOptions& options) {
    // The negated test refuses a NaN along with values beyond 90 degrees either way, since a
    // comparison with NaN is false.
    if (!(std::abs(options.query.latitude) <= 90.0))
        return refusal(refusal_with_hint(options, FiguresRefusal::latitude), 1);
    return output(
        visible_listing(options.query.latitude, meridian(options.query.longitude), options.format));
}

}  // namespace

ZoneOrRefusal moment_zone(const FiguresOptions& options, const CommandLineInput& input) {
    // Both members stay at their defaults: no refusal, and the default MomentZone.
    if (options.time_zone.empty()) return {};
    // The lookup is optional. Without one, or when it finds nothing, a named zone is refused
    // rather than replaced by the default.
    if (input.time_zone)
        if (auto zone = input.time_zone(options.time_zone)) return {std::move(*zone), {}};
    return {{},
            refusal(joined({"fuseau horaire ", quoted(options.time_zone),
                            " inconnu de la base des fuseaux du système (Europe/Paris, "
                            "Pacific/Noumea…)"}),
                    2)};
}

FiguresOptions dated(FiguresOptions options, const CivilDate& today) {
    // The date from --date wins over today. In a batch the result is the fallback for lines
    // without a date of their own.
    options.query.date = options.date.value_or(today);
    return options;
}

CommandLineReply reply_to(const Command& command, const CommandLineInput& input) {
    const FiguresOptions options = dated(command.options, input.today);
    switch (command.action) {
        case Command::Action::screens:
        case Command::Action::reply:
            break;
        case Command::Action::site: {
            const ZoneOrRefusal zone = moment_zone(options, input);
            if (zone.refusal) return *zone.refusal;
            return one_site(options, zone.zone);
        }
        case Command::Action::batch: {
            const ZoneOrRefusal zone = moment_zone(options, input);
            if (zone.refusal) return *zone.refusal;
            BatchOutput batch = run_batch(options, input.standard_input, zone.zone);
            // Refused lines do not discard the others: the records go to output with the batch's
            // own status, 0, 1 or 2, and the French messages travel beside them in error_text.
            return {CommandLineReply::Stream::output, std::move(batch.lines), batch.status,
                    std::move(batch.errors)};
        }
        case Command::Action::list:
            return output(satellite_listing(options.format));
        case Command::Action::today_list:
            return output(today_listing(options.format));
        case Command::Action::visible:
            return visible_reply(options);
    }
    // Reached by the two actions that break out of the switch. For reply, this is the text already
    // prepared by parse_command_line.
    return command.reply;
}

std::optional<CommandLineReply> reply_to_command_line(std::span<const std::string_view> arguments,
                                                      const CommandLineInput& input) {
    const Command command = parse_command_line(arguments);
    // Nothing returned means the screens are to be shown, which the caller must do itself.
    if (command.action == Command::Action::screens) return std::nullopt;
    return reply_to(command, input);
}

}  // namespace orbical
