// The command line of the installer's figures: --site, --satellite, --date, --offset,
// --format, --batch and --list, read into what to compute, or the one French line that says
// which argument is wrong. Pure, no I/O.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "figures/civil_date.h"
#include "figures/installation_figures.h"

namespace orbical {

enum class FiguresFormat { text, json, csv };
enum class FiguresTask { one_site, batch, list };

// A site's values as typed, to read them and to name one that is refused. An empty offset is
// none given.
struct SiteTexts {
    std::string_view longitude, latitude, satellite, offset;
};

struct FiguresOptions {
    FiguresTask task = FiguresTask::one_site;
    FiguresFormat format = FiguresFormat::text;
    FiguresQuery query;  // the site and satellite of one_site; the date and offset of all
    SiteTexts typed;     // the site of one_site, the offset of all
    std::string_view date_text;
    // -h, --help or --version given among the options: the first one answers instead.
    std::string_view help_or_version;
};

// What went wrong: the French line (no line end) and the exit status, 2 for bad usage and
// 1 for a value out of range.
struct OptionsRefusal {
    std::string message;
    int status;
};

// True when the arguments ask for the figures: one of them is one of these options.
bool asks_for_figures(std::span<const std::string_view> arguments);

struct ParsedOptions {
    std::optional<FiguresOptions> options;
    OptionsRefusal refusal;  // when there are none
};
// today: the date taken when --date is not given.
ParsedOptions parse_figures_options(std::span<const std::string_view> arguments,
                                    const CivilDate& today);

// A coordinate in decimal degrees with a full stop, a sign or a letter after it (E or N
// positive, O, W or S negative, in either case); a plain decimal number for parse_decimal.
// Nothing when the text is not such a number.
enum class Axis { longitude, latitude };
std::optional<double> parse_degrees(std::string_view text, Axis axis);
std::optional<double> parse_decimal(std::string_view text);
std::optional<CivilDate> parse_date(std::string_view text);

// The site's numbers into the query (its offset only when one is typed); when one is not a
// number, what to say of it (without "orbical : " or line end).
std::optional<std::string> read_site(const SiteTexts& typed, FiguresQuery& query);

// The text without the blanks and tabs around it.
std::string_view trimmed(std::string_view text);

// The text typed for the value the figures refused.
std::string refused_text(const FiguresOptions& options, FiguresRefusal refusal);

}  // namespace orbical
