// Finding a satellite of today's table from what a person types: a name ("Hot Bird"), a
// package ("fransat"), a name and a position ("astra 19,2") or a position ("19.2E"). Pure,
// no I/O.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/today_satellites.h"

namespace orbical {

enum class SatelliteSearch {
    position,   // the text is a position: today's satellite there, if any, comes with it
    named,      // one satellite of the table bears the name or the package
    ambiguous,  // several do: the candidates, none chosen
    unknown,    // neither a position nor a name of the table
};

struct SatelliteFound {
    SatelliteSearch outcome = SatelliteSearch::unknown;
    double position = 0.0;                          // degrees east, for position and named
    const TodaySatellite* satellite = nullptr;      // today's satellite at the position, if any
    std::vector<const TodaySatellite*> candidates;  // for ambiguous, west to east
};

// Reads a position in degrees east, as the caller's numbers are read ("19.2E", "-5", "5O"):
// nothing when the text is not one.
using PositionReader = std::optional<double> (*)(std::string_view);

// Accents, case, blanks, hyphens and apostrophes do not count; a unique beginning of a
// satellite's name, of one of the names it lists ("Eutelsat 7 West A" in "Nilesat 201/301 &
// Eutelsat 7 West A") or of one of its packages is enough, and a name that is whole wins
// over longer ones it begins ("SES 1" before "SES 18"). A position may be written with a
// decimal comma, a degree sign, blanks and Est/Ouest/East/West.
SatelliteFound find_satellite(std::string_view text, PositionReader read_position);

// The text as the search compares it: lower case, without accents, blanks, hyphens or
// apostrophes.
std::string search_key(std::string_view text);

}  // namespace orbical
