// The values of the installer's figures as the command line and the batch give them: what to
// compute and in which form, and the readers of the typed numbers. Pure, no I/O.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "figures/civil_date.h"
#include "figures/installation_figures.h"

namespace orbical {

enum class FiguresFormat { text, json, csv };

// A site's values as typed, to read them and to name one that is refused. An empty offset is
// none given.
struct SiteTexts {
    std::string_view longitude, latitude, satellite, offset;
};

struct FiguresOptions {
    FiguresFormat format = FiguresFormat::text;
    // The site and satellite of one site; the offset of all. Its date is the one given, or
    // today's, set when the figures are made.
    FiguresQuery query;
    std::optional<CivilDate> date;  // --date, or none: today's
    SiteTexts typed;                // the site of one site, the offset of all
    std::string_view date_text;
};

// A coordinate in decimal degrees with a full stop, a sign or a letter after it (E or N
// positive, O, W or S negative, in either case); a plain decimal number for parse_decimal.
// Nothing when the text is not such a number.
enum class Axis { longitude, latitude };
std::optional<double> parse_degrees(std::string_view text, Axis axis);
std::optional<double> parse_decimal(std::string_view text);
std::optional<CivilDate> parse_date(std::string_view text);

// What to say of a text that is no such number (without "orbical : " or line end).
std::string not_a_number(std::string_view what, std::string_view text);
// The text in French quotation marks, made printable.
std::string quoted(std::string_view text);

// The site's numbers into the query (its offset only when one is typed); when one is not a
// number, what to say of it (without "orbical : " or line end).
std::optional<std::string> read_site(const SiteTexts& typed, FiguresQuery& query);

// The text without the blanks and tabs around it.
std::string_view trimmed(std::string_view text);

// The text typed for the value the figures refused.
std::string refused_text(const FiguresOptions& options, FiguresRefusal refusal);

}  // namespace orbical
