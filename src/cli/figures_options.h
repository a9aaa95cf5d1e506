// The values of the installer's figures as the command line and the batch give them: what to
// compute and in which form, and the readers of the typed numbers. Pure, no I/O.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "figures/civil_date.h"
#include "figures/installation_figures.h"
#include "figures/last_degrees.h"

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
    std::string_view time_zone;  // --tz: the sun's moments in its local time; none: UTC
    // The last degrees' choices for one site: the dish, an obstacle's distance, the motor, a
    // second LNB (their site and satellite are the query's).
    LastDegreesQuery last;
    bool dish_given = false;  // --dish typed: a batch's lines without their own take it
};

// A coordinate in decimal degrees with a full stop, a sign or a letter after it (E or N
// positive, O, W or S negative, in either case), and a degree sign or not; a plain decimal
// number for parse_decimal. Nothing when the text is not such a number.
enum class Axis { longitude, latitude };
std::optional<double> parse_degrees(std::string_view text, Axis axis);
std::optional<double> parse_decimal(std::string_view text);
std::optional<CivilDate> parse_date(std::string_view text);

// What to say of a text that is no such number (without "orbical : " or line end).
std::string not_a_number(std::string_view what, std::string_view text);
// A text from outside as a message echoes it: printable, and cut at 80 characters with "…".
std::string echoed(std::string_view text);
// The same in French quotation marks.
std::string quoted(std::string_view text);

// The texts in the order longitude, latitude: letters that say which is which (48.85N,2.35E)
// let them come the other way round.
SiteTexts in_order(SiteTexts typed);

// The site's numbers each as read, and what to say of the first that is not a number
// (without "orbical : " or line end).
struct SiteValues {
    std::optional<double> longitude, latitude, satellite, offset;
    std::optional<std::string> wrong;
};
SiteValues read_site_values(const SiteTexts& typed);
// The values read into the query (its offset only when one is typed).
void into_query(const SiteValues& values, FiguresQuery& query);
// Both at once: when one is not a number, what to say of it.
std::optional<std::string> read_site(const SiteTexts& typed, FiguresQuery& query);

// The text without the blanks and tabs around it.
std::string_view trimmed(std::string_view text);

// The text typed for the value the figures refused.
std::string refused_text(const FiguresOptions& options, FiguresRefusal refusal);
// What to say of it: refusal_message, and for a latitude beyond the poles after a longitude
// that could be one, that the order is longitude then latitude.
std::string refusal_with_hint(const FiguresOptions& options, FiguresRefusal refusal);

}  // namespace orbical
