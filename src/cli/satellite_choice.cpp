/*
 * Turns the text typed for a satellite into a position, or into a refusal in French that says why
 * not. Numbers are tried before names, so a text that reads as a longitude never reaches the
 * search of the table. The refusal for an ambiguous name lists its candidates with the same label
 * the header offers to others.
 */
#include "cli/satellite_choice.h"

#include <cmath>

#include "cli/figures_options.h"
#include "cli/figures_report.h"
#include "cli/joined_text.h"
#include "figures/satellite_search.h"

namespace orbical {

namespace {

std::optional<double> read_longitude(std::string_view text) {
    return parse_degrees(text, Axis::longitude);
}

}  // namespace

// The sign becomes the letter: -5 gives "5.0° O", and zero counts as east.
std::string position_text(double position) {
    return joined({degrees_text(std::abs(position)), position < 0 ? "° O" : "° E"});
}

std::string satellite_label(const TodaySatellite& satellite) {
    return joined({satellite.name, " (", position_text(satellite.position), ")"});
}

SatelliteChoice read_satellite(std::string_view typed) {
    // A plain position first: a batch reads millions of them.
    if (const auto position = read_longitude(typed)) return {position, {}};
    // A plain number with a decimal comma: the readers of numbers' own hint.
    std::string with_point(typed);
    // "19,2" becomes "19.2", which reads as a number, so it is refused with the hint rather than
    // taken. "astra 19,2" still does not read once changed, and goes on to the search as typed.
    for (char& c : with_point)
        if (c == ',') c = '.';
    if (with_point != typed && read_longitude(with_point))
        return {std::nullopt, not_a_number("position orbitale", typed)};
    const SatelliteFound found = find_satellite(typed, read_longitude);
    switch (found.outcome) {
        case SatelliteSearch::position:
        case SatelliteSearch::named:
            return {found.position, {}};
        case SatelliteSearch::ambiguous: {
            std::string candidates;
            for (const TodaySatellite* s : found.candidates)
                candidates += joined({candidates.empty() ? "" : ", ", satellite_label(*s)});
            return {std::nullopt, joined({"satellite ", quoted(typed),
                                          " : plusieurs satellites de "
                                          "la table du ",
                                          today_satellites_date,
                                          " répondent à ce "
                                          "nom : ",
                                          candidates})};
        }
        // The other outcomes have returned, so only an unknown text reaches the two refusals
        // below. The first looks at the first character, hence its test for an empty text.
        case SatelliteSearch::unknown:
            break;
    }
    // What begins as a number was meant as one.
    if (!typed.empty() &&
        std::string_view("0123456789+-.").find(typed.front()) != std::string_view::npos)
        return {std::nullopt, not_a_number("position orbitale", typed)};
    return {std::nullopt,
            joined({"satellite ", quoted(typed), " : ni une position ni un nom de la table du ",
                    today_satellites_date, " (orbical --list --today)"})};
}

}  // namespace orbical
