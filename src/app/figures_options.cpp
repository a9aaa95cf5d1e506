/*
 * Reads the figures' command line and the numbers typed in it. parse_figures_options collects the
 * options, checks how they combine and fills a FiguresOptions, or returns a French message with
 * exit status 2. Coordinates and offsets pass through parse_decimal, directly or by way of
 * parse_degrees, and read_site brings a site's texts into the query for a single site and for a
 * batch line alike. The result keeps the typed texts as views into the arguments, so that
 * refused_text can quote them later; the arguments have to outlive it.
 */
#include "app/figures_options.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/command_line.h"
#include "app/figures_report.h"
#include "app/joined_text.h"

namespace orbical {

namespace {

// The values index option_names and Given::value, so a new option goes before option_count and at
// the same place in option_names.
enum Option : std::size_t { site, satellite, date, offset, format, batch, list, option_count };

struct OptionName {
    std::string_view name;
    bool takes_value;
};
// In the order of Option.
constexpr std::array<OptionName, option_count> option_names = {{
    {"--site", true},
    {"--satellite", true},
    {"--date", true},
    {"--offset", true},
    {"--format", true},
    {"--batch", false},
    {"--list", false},
}};

// "--site=2,48" names --site as "--site 2,48" does.
std::optional<Option> option_named(std::string_view argument) {
    // Without an '=' find gives npos and the whole argument is the name. "--batch=x" is recognised
    // as --batch here and refused by parse_figures_options, which allows it no value.
    const std::string_view name = argument.substr(0, argument.find('='));
    for (std::size_t i = 0; i < option_count; ++i)
        if (option_names[i].name == name) return static_cast<Option>(i);
    return std::nullopt;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

ParsedOptions usage_error(std::string_view message) {
    return {std::nullopt, {joined({"orbical : ", message, " ; orbical --help donne l'usage."}), 2}};
}

std::string quoted(std::string_view text) {
    return joined({"« ", printable(text), " »"});
}

std::string not_a_number(std::string_view what, std::string_view text) {
    return joined({what, " ", quoted(text), " : ce n'est pas un nombre décimal"});
}

// Every option's value as given; an option without a value is given with an empty one.
struct Given {
    // The optional keeps "--offset=" (given, but empty) apart from an option that is absent;
    // operator[] reads both as empty, so has must be asked first.
    std::array<std::optional<std::string_view>, option_count> value;
    bool has(Option o) const { return value[o].has_value(); }
    std::string_view operator[](Option o) const { return value[o].value_or(""); }
};

}  // namespace

// Walks the text once, gathering the digits into an integer and counting those after the full
// stop: "-48.85" gives mantissa 4885 and 2 decimals, hence 4885 / 100 = 48.85, negated. "5." and
// ".5" are read, while "", "-", "." and "1e3" are refused.
std::optional<double> parse_decimal(std::string_view text) {
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    std::size_t digits = 0, decimals = 0;
    std::uint64_t mantissa = 0;
    const auto digit = [&] {
        // Nineteen digits fit in 64 bits whatever they are. Later ones are only counted, which is
        // enough to send the number to strtod.
        if (digits < 19) mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[i] - '0');
        ++digits;
        ++i;
    };
    while (i < text.size() && is_digit(text[i])) digit();
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && is_digit(text[i])) digit(), ++decimals;
    }
    if (digits == 0 || i != text.size()) return std::nullopt;
    // Up to 15 digits and 22 decimals, mantissa and power of ten are both exact doubles, so
    // their quotient is the correctly rounded value; a batch reads millions of these.
    constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (digits <= 15 && decimals <= 22) {
        const double value = static_cast<double>(mantissa) / powers[decimals];
        return negative ? -value : value;
    }
    // Otherwise strtod: only digits, a sign and a full stop remain, which it reads alike in
    // every locale this program runs in (it never sets LC_NUMERIC).
    const std::string copy(text);
    // strtod reads the sign from the copy itself, so negative is not applied here. The copy
    // provides the terminating zero that a string_view does not promise.
    return std::strtod(copy.c_str(), nullptr);
}

// The last character decides the side: "61.5W" and "61.5O" both give -61.5, "2.35e" gives 2.35. A
// letter of the other axis is not looked for, so "48.85E" as a latitude goes whole to
// parse_decimal and is refused.
std::optional<double> parse_degrees(std::string_view text, Axis axis) {
    if (text.empty()) return std::nullopt;
    const char last = text.back();
    const std::string_view positive = axis == Axis::longitude ? "Ee" : "Nn";
    const std::string_view negative = axis == Axis::longitude ? "OoWw" : "Ss";
    double sign = 0.0;
    if (positive.find(last) != std::string_view::npos) sign = 1.0;
    if (negative.find(last) != std::string_view::npos) sign = -1.0;
    if (sign == 0.0) return parse_decimal(text);
    const std::string_view number = text.substr(0, text.size() - 1);
    // A letter says the side: a sign before it as well would say it twice.
    if (number.empty() || number.front() == '-' || number.front() == '+') return std::nullopt;
    const auto value = parse_decimal(number);
    if (!value) return std::nullopt;
    return sign * *value;
}

// Checks the shape AAAA-MM-JJ alone, not the calendar: "2026-02-30" comes out as {2026, 2, 30}.
// FiguresRefusal::date is the refusal for a day that does not exist.
std::optional<CivilDate> parse_date(std::string_view text) {
    // The length comes first, which makes the fixed positions read below valid.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    constexpr std::size_t digits_at[] = {0, 1, 2, 3, 5, 6, 8, 9};
    for (const std::size_t i : digits_at)
        if (!is_digit(text[i])) return std::nullopt;
    const auto number = [&](std::size_t from, std::size_t length) {
        int value = 0;
        for (std::size_t i = from; i < from + length; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    return CivilDate{number(0, 4), number(5, 2), number(8, 2)};
}

// All the numbers are read before the first is stored, so a refusal leaves the query as it was. An
// empty offset keeps the one already in the query, which is how a batch line falls back on the
// command line's.
std::optional<std::string> read_site(const SiteTexts& typed, FiguresQuery& query) {
    const auto longitude = parse_degrees(typed.longitude, Axis::longitude);
    if (!longitude) return not_a_number("longitude", typed.longitude);
    const auto latitude = parse_degrees(typed.latitude, Axis::latitude);
    if (!latitude) return not_a_number("latitude", typed.latitude);
    // An orbital position is written like a longitude, so it takes the same letters: "19.2E" or
    // "30W".
    const auto satellite = parse_degrees(typed.satellite, Axis::longitude);
    if (!satellite) return not_a_number("position orbitale", typed.satellite);
    if (!typed.offset.empty()) {
        const auto offset = parse_decimal(typed.offset);
        if (!offset) return not_a_number("angle d'offset", typed.offset);
        query.offset = *offset;
    }
    query.longitude = *longitude;
    query.latitude = *latitude;
    query.satellite = *satellite;
    return std::nullopt;
}

std::string refused_text(const FiguresOptions& options, FiguresRefusal refusal) {
    switch (refusal) {
        case FiguresRefusal::latitude:
            return printable(options.typed.latitude);
        case FiguresRefusal::longitude:
            return printable(options.typed.longitude);
        case FiguresRefusal::satellite:
            return printable(options.typed.satellite);
        case FiguresRefusal::offset:
            return printable(options.typed.offset);
        case FiguresRefusal::date:
        case FiguresRefusal::magnetic_model_date:
            break;
    }
    // Today's date when none was typed.
    if (options.date_text.empty()) return date_text(options.query.date);
    return printable(options.date_text);
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool asks_for_figures(std::span<const std::string_view> arguments) {
    for (const std::string_view argument : arguments)
        if (option_named(argument)) return true;
    return false;
}

// Works in two passes. The loop only collects the values and refuses an option that is unknown,
// repeated or wrongly given a value or none; the rest checks combinations once all are known, so
// --batch may come before or after --format.
ParsedOptions parse_figures_options(std::span<const std::string_view> arguments,
                                    const CivilDate& today) {
    FiguresOptions o;
    Given given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h" || argument == "--version") {
            if (o.help_or_version.empty()) o.help_or_version = argument;
            continue;
        }
        const auto option = option_named(argument);
        if (!option) return {std::nullopt, {unknown_argument_message(argument), 2}};
        const std::string name(option_names[*option].name);
        if (given.has(*option))
            return usage_error(joined({"l'option ", name, " est donnée deux fois"}));
        // option_named matched the part before '=', so an argument longer than the name has an '='
        // right after it.
        const bool has_equals = argument.size() > name.size();
        if (!option_names[*option].takes_value) {
            if (has_equals)
                return usage_error(joined({"l'option ", name, " ne prend pas de valeur"}));
            given.value[*option] = "";
        } else if (has_equals) {
            given.value[*option] = argument.substr(name.size() + 1);
        } else if (i + 1 < arguments.size()) {
            // The next argument is the value whatever it looks like, which lets "--offset -5"
            // through; ++i keeps the loop from reading it as an option.
            given.value[*option] = arguments[++i];
        } else {
            return usage_error(joined({"l'option ", name, " demande une valeur"}));
        }
    }

    // --help or --version answers, whatever the other options lack.
    if (!o.help_or_version.empty()) return {o, {}};

    if (given.has(format)) {
        const std::string_view text = given[format];
        if (text == "text")
            o.format = FiguresFormat::text;
        else if (text == "json")
            o.format = FiguresFormat::json;
        else if (text == "csv")
            o.format = FiguresFormat::csv;
        else
            return usage_error(joined({"format ", quoted(text), " inconnu : text, json ou csv"}));
    }

    if (given.has(list)) {
        if (given.has(site) || given.has(satellite) || given.has(date) || given.has(offset) ||
            given.has(batch))
            return usage_error("--list s'emploie seul, avec --format au plus");
        o.task = FiguresTask::list;
        return {o, {}};
    }

    // Date and offset are settled before the branch for --batch because its lines share them.
    o.query.date = today;
    if (given.has(date)) {
        o.date_text = given[date];
        const auto parsed = parse_date(o.date_text);
        if (!parsed)
            return usage_error(
                joined({"date ", quoted(o.date_text), " : elle s'écrit AAAA-MM-JJ"}));
        o.query.date = *parsed;
    }
    if (given.has(offset)) {
        o.typed.offset = given[offset];
        if (o.typed.offset.empty()) return usage_error(not_a_number("angle d'offset", ""));
        const auto parsed = parse_decimal(o.typed.offset);
        if (!parsed) return usage_error(not_a_number("angle d'offset", o.typed.offset));
        o.query.offset = *parsed;
    }

    if (given.has(batch)) {
        if (given.has(site) || given.has(satellite))
            return usage_error(
                "--batch lit les sites sur l'entrée standard, sans --site ni "
                "--satellite");
        // text is also the default of o.format, so only given.has(format) tells an explicit
        // --format text, refused, from no --format, which becomes json.
        if (o.format == FiguresFormat::text && given.has(format))
            return usage_error("--batch écrit en json ou en csv");
        if (!given.has(format)) o.format = FiguresFormat::json;
        o.task = FiguresTask::batch;
        return {o, {}};
    }

    if (!given.has(site)) return usage_error("il manque --site LON,LAT");
    if (!given.has(satellite)) return usage_error("il manque --satellite POS");
    const std::string_view site_text = given[site];
    // Only the first comma splits: in "2,48,19" the latitude is "48,19", which read_site refuses.
    const std::size_t comma = site_text.find(',');
    if (comma == std::string_view::npos)
        return usage_error(
            joined({"site ", quoted(site_text), " : il s'écrit LON,LAT, par exemple 2.35,48.85"}));
    o.typed.longitude = site_text.substr(0, comma);
    o.typed.latitude = site_text.substr(comma + 1);
    o.typed.satellite = given[satellite];
    if (const auto wrong = read_site(o.typed, o.query)) return usage_error(*wrong);
    return {o, {}};
}

}  // namespace orbical
