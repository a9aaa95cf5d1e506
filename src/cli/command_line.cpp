/*
 * Turns the argument list into one Command, with no reading or writing of its own. read_options
 * first collects the options and their raw values into a Given, then parse_command_line picks the
 * function that turns those texts into a FiguresOptions. The readers return an optional Command
 * that holds a refusal, so an empty one means go on, and the first refusal ends the parse. The
 * format is read before a command is chosen; the date, time zone and offset are read only for a
 * batch or a site.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "cli/figures_report.h"
#include "cli/joined_text.h"
#include "cli/last_degrees_options.h"
#include "cli/option_table.h"
#include "cli/usage_text.h"
#include "console/program_message.h"

namespace orbical {

namespace {

Command reply(CommandLineReply::Stream stream, std::string text, int status) {
    return {Command::Action::reply, {stream, std::move(text), status, {}}, {}};
}
// The message comes without its final stop, since the tail added here begins with a separator and
// ends the line. Status 2 marks a command line that could not be accepted.
Command usage_error(std::string_view message) {
    return reply(CommandLineReply::Stream::error,
                 program_message(joined({message, " ; orbical --help donne l'usage.\n"})), 2);
}
Command unknown_argument(std::string_view argument) {
    return usage_error(joined({"argument inconnu ", quoted(argument)}));
}

// The figures' options as given, each with its value (empty for one that takes none).
struct Given {
    // The views point into the caller's arguments, so a Given must not outlive them. An option
    // appears here once at most, because read_options refuses a repeat.
    std::vector<std::pair<Option, std::string_view>> values;
    const OptionRow* answer = nullptr;  // the first of --help and --version
    bool has(Option option) const { return value(option).has_value(); }
    // Nothing means the option was not given, while an empty text means it was given without
    // content, as in --tz=. operator[] merges the two cases, so has must be asked wherever the
    // difference counts.
    std::optional<std::string_view> value(Option option) const {
        for (const auto& [given, text] : values)
            if (given == option) return text;
        return std::nullopt;
    }
    std::string_view operator[](Option option) const { return value(option).value_or(""); }
};

// Every argument is a known option, none twice, each with its value where it takes one; or
// why not.
std::optional<Command> read_options(std::span<const std::string_view> arguments, Given& given) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const OptionRow* row = option_named(argument);
        if (!row) return unknown_argument(argument);
        // Handled ahead of the duplicate and value checks, so --help given twice is no error, and
        // with --help --version the first one answers.
        if (row->group == OptionGroup::answer) {
            if (!given.answer) given.answer = row;
            continue;
        }
        const std::string_view name = row->name;
        if (given.has(row->option))
            return usage_error(joined({"l'option ", name, " est donnée deux fois"}));
        // The row holds the bare name, so a longer argument carries an equals sign and a value:
        // --site=2.35,48.85 has 17 characters against 6, and its value starts at index 7.
        const bool has_equals = argument.size() > name.size();
        std::string_view value;
        if (!row->takes_value()) {
            if (has_equals)
                return usage_error(joined({"l'option ", name, " ne prend pas de valeur"}));
        } else if (has_equals) {
            value = argument.substr(name.size() + 1);
        } else if (i + 1 < arguments.size() && !option_named(arguments[i + 1])) {
            // The increment steps past the value, or the next turn of the loop would take it for
            // an argument of its own. A following text is turned down as a value only when it
            // names an option.
            value = arguments[++i];
        } else {
            // At the end, or before another option: "--site --satellite 19.2".
            return usage_error(joined({"il manque la valeur de ", name}));
        }
        given.values.emplace_back(row->option, value);
    }
    return std::nullopt;
}

std::optional<Command> read_format(const Given& given, FiguresOptions& o) {
    if (!given.has(Option::format)) return std::nullopt;
    const std::string_view text = given[Option::format];
    const auto is = [&](std::string_view name) {
        if (text.size() != name.size()) return false;
        // Setting bit 0x20 lowers an ASCII capital: J is 0x4A and becomes 0x6A, which is j. The
        // names compared are small letters only, so no other character can match by accident.
        for (std::size_t i = 0; i < name.size(); ++i)
            if ((text[i] | 0x20) != name[i]) return false;
        return true;
    };
    if (is("text"))
        o.format = FiguresFormat::text;
    else if (is("json"))
        o.format = FiguresFormat::json;
    else if (is("csv"))
        o.format = FiguresFormat::csv;
    else
        return usage_error(joined({"format ", quoted(text), " inconnu : text, json ou csv"}));
    return std::nullopt;
}

// --date, --offset, --tz and --no-sun, which a batch takes for every line.
std::optional<Command> read_date_and_offset(const Given& given, FiguresOptions& o) {
    // An empty time_zone stands for no zone asked, so an explicit --tz= has to be refused here or
    // it would pass for an absent option.
    o.time_zone = given[Option::tz];
    if (given.has(Option::tz) && o.time_zone.empty())
        return usage_error("il manque la valeur de --tz");
    o.query.with_sun_times = !given.has(Option::no_sun);
    if (given.has(Option::date)) {
        o.date_text = given[Option::date];
        // A date that parses is not yet known to be valid: batch_command still puts it to
        // is_valid_date.
        o.date = parse_date(o.date_text);
        if (!o.date)
            return usage_error(
                joined({"date ", quoted(o.date_text), " : elle s'écrit AAAA-MM-JJ"}));
    }
    if (given.has(Option::offset)) {
        // The text is kept beside the number because refusals quote it as typed. The range is not
        // checked here; batch_command compares the number with greatest_offset.
        o.typed.offset = given[Option::offset];
        if (o.typed.offset.empty()) return usage_error(not_a_number("angle d'offset", ""));
        const auto parsed = parse_decimal(o.typed.offset);
        if (!parsed) return usage_error(not_a_number("angle d'offset", o.typed.offset));
        o.query.offset = *parsed;
    }
    return std::nullopt;
}

// The options of one site's last degrees, which neither a batch nor a list takes.
constexpr Option last_degrees_options[] = {Option::dish, Option::obstacle, Option::motor,
                                           Option::second};

// Names the first given option in the order of the array, not of the command line. The text in
// where completes the sentence, such as "avec --list".
std::optional<Command> refuse_last_degrees(const Given& given, std::string_view where,
                                           std::span<const Option> options = last_degrees_options) {
    for (const Option option : options)
        if (given.has(option))
            return usage_error(
                joined({"l'option ", option_row(option).name, " ne s'emploie pas ", where}));
    return std::nullopt;
}

// At this point o carries only what read_format set, since --list is handled before any date or
// offset is read.
Command list_command(const Given& given, const FiguresOptions& o) {
    for (const Option other : {Option::site, Option::satellite, Option::date, Option::offset,
                               Option::batch, Option::visible})
        if (given.has(other))
            return usage_error("--list s'emploie seul, avec --today et --format au plus");
    if (auto refused = refuse_last_degrees(given, "avec --list")) return std::move(*refused);
    return {given.has(Option::today) ? Command::Action::today_list : Command::Action::list, {}, o};
}

// The site alone, its longitude and latitude read as for the figures.
std::optional<Command> read_site_alone(std::string_view site_text, FiguresOptions& o) {
    const std::size_t comma = site_text.find(',');
    if (comma == std::string_view::npos)
        return usage_error(
            joined({"site ", quoted(site_text), " : il s'écrit LON,LAT, par exemple 2.35,48.85"}));
    // "2,35,48,85": commas for decimal points, as French writes numbers.
    if (std::count(site_text.begin(), site_text.end(), ',') == 3) {
        std::string pair(site_text);
        // The first and last of the three commas become points and the middle one stays the
        // separator, so 2,35,48,85 is suggested as 2.35,48.85.
        pair[pair.find(',')] = '.';
        pair[pair.rfind(',')] = '.';
        return usage_error(joined({"site ", quoted(site_text),
                                   " : le séparateur décimal est le point : ", echoed(pair)}));
    }
    // Only the first comma splits the text, so 2,35,48.85, with two commas, gives the longitude 2
    // and leaves 35,48.85 as the latitude for read_site to judge.
    o.typed.longitude = trimmed(site_text.substr(0, comma));
    o.typed.latitude = trimmed(site_text.substr(comma + 1));
    // Both halves must be set before in_order looks at them; the satellite is filled in by the
    // callers afterwards.
    o.typed = in_order(o.typed);
    return std::nullopt;
}

Command visible_command(const Given& given, FiguresOptions o) {
    for (const Option other : {Option::satellite, Option::date, Option::offset, Option::batch})
        if (given.has(other))
            return usage_error("--visible s'emploie avec --site seul, et --format au plus");
    if (auto refused = refuse_last_degrees(given, "avec --visible")) return std::move(*refused);
    if (!given.has(Option::site)) return usage_error("il manque --site LON,LAT");
    if (auto refused = read_site_alone(given[Option::site], o)) return std::move(*refused);
    // The satellite's place in the site's reading: a position that is always one.
    o.typed.satellite = "0";
    if (const auto wrong = read_site(o.typed, o.query)) return usage_error(*wrong);
    return {Command::Action::visible, {}, o};
}

Command batch_command(const Given& given, FiguresOptions o) {
    if (given.has(Option::site) || given.has(Option::satellite))
        return usage_error(
            "--batch lit les sites sur l'entrée standard, sans --site ni --satellite");
    // A batch takes a dish and a second satellite for its lines, neither obstacle nor motor.
    constexpr Option not_in_batch[] = {Option::obstacle, Option::motor};
    if (auto refused = refuse_last_degrees(given, "avec --batch", not_in_batch))
        return std::move(*refused);
    // Text is refused only when it was asked for. Without --format the next line chooses json, so
    // a batch never starts in text.
    if (o.format == FiguresFormat::text && given.has(Option::format))
        return usage_error("--batch écrit en json ou en csv");
    if (!given.has(Option::format)) o.format = FiguresFormat::json;
    // Told once, before any line is read, rather than on every line.
    const auto batch_wide = [](std::string message) {
        return reply(CommandLineReply::Stream::error, program_message(message + ".\n"), 2);
    };
    if (o.date && !is_valid_date(*o.date))
        return batch_wide(refusal_message(FiguresRefusal::date, echoed(o.date_text)));
    // Written as a negated range so that a NaN, for which both comparisons are false, is refused
    // too. Zero and greatest_offset themselves are accepted.
    if (o.query.offset && !(*o.query.offset >= 0.0 && *o.query.offset <= greatest_offset))
        return batch_wide(refusal_message(FiguresRefusal::offset, echoed(o.typed.offset)));
    // The lines without their own dish or second satellite take these.
    LastDegreesTexts last;
    // value, unlike given[...], keeps an absent option apart from one given with an empty text.
    last.dish = given.value(Option::dish);
    last.second = given.value(Option::second);
    if (const auto wrong = read_last_degrees(last, o.last)) return batch_wide(*wrong);
    o.dish_given = given.has(Option::dish);
    return {Command::Action::batch, {}, o};
}

// Both required options are looked for before any value is read, so a missing --satellite is told
// ahead of a malformed --site.
Command site_command(const Given& given, FiguresOptions o) {
    if (!given.has(Option::site)) return usage_error("il manque --site LON,LAT");
    if (!given.has(Option::satellite)) return usage_error("il manque --satellite POS");
    if (auto refused = read_site_alone(given[Option::site], o)) return std::move(*refused);
    o.typed.satellite = trimmed(given[Option::satellite]);
    // read_site turns the typed texts into the numbers of o.query, so longitude, latitude and
    // satellite must all be in place by now.
    if (const auto wrong = read_site(o.typed, o.query)) return usage_error(*wrong);
    LastDegreesTexts last;
    last.dish = given.value(Option::dish);
    last.obstacle = given.value(Option::obstacle);
    last.second = given.value(Option::second);
    last.motor = given.has(Option::motor);
    if (const auto wrong = read_last_degrees(last, o.last)) return usage_error(*wrong);
    return {Command::Action::site, {}, o};
}

}  // namespace

Command parse_command_line(std::span<const std::string_view> arguments) {
    if (arguments.empty()) return {Command::Action::screens, {}, {}};
    Given given;
    // Comes before the test for --help, so an unknown argument beside --help is still refused.
    if (auto refused = read_options(arguments, given)) return std::move(*refused);
    // --help or --version answers, whatever the other options lack.
    if (given.answer)
        return reply(CommandLineReply::Stream::output,
                     given.answer->option == Option::version ? version_text() : usage_text(), 0);

    FiguresOptions o;
    if (auto refused = read_format(given, o)) return std::move(*refused);
    // --list is tested first and list_command then refuses --visible and --batch itself. Once past
    // it, --today has no command to belong to and is refused.
    if (given.has(Option::list)) return list_command(given, o);
    if (given.has(Option::today)) return usage_error("--today s'emploie avec --list");
    if (given.has(Option::visible)) return visible_command(given, o);
    // Only a batch or a site gets this far. The list and visible commands refuse --date and
    // --offset outright, so they need no reading of them.
    if (auto refused = read_date_and_offset(given, o)) return std::move(*refused);
    if (given.has(Option::batch)) return batch_command(given, o);
    return site_command(given, o);
}

}  // namespace orbical
