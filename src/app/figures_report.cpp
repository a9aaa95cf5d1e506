/*
 * Writes the computed figures out as JSON, as CSV or as a French text, and words the refusals. The
 * JSON object, the CSV row and the CSV header all walk the one list built by fields, so names,
 * order and number of columns agree; a CSV cell is derived from the value already written as JSON.
 * The French text is built apart, straight from the figures, with the same rounding helpers.
 */
#include "app/figures_report.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "figures/sun_times.h"

namespace orbical {

namespace {

constexpr std::string_view magnetic_model_name = "WMM2025";

// A figure to a fixed number of decimals, never "-0.0". The program never sets LC_NUMERIC,
// so printf's point is the full stop.
std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string s(text);
    // A small negative value can round to zeros with a sign: -0.04 to one decimal gives "-0.0",
    // which holds nothing but '-', '0' and '.', so the sign goes. -0.06 gives "-0.1" and keeps it.
    if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}
std::string degrees(double value) {
    return fixed(value, 1);
}
std::string whole(double value) {
    return fixed(value, 0);
}
// A value as given: the fewest digits that read back as the same number.
std::string shortest(double value) {
    char text[64];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        // Seventeen digits always bring a double back, so the loop ends with an exact text; 48.85
        // stops at four. NaN equals nothing, itself included, hence the separate stop for values
        // that are not finite.
        if (!std::isfinite(value) || std::strtod(text, nullptr) == value) break;
    }
    return text;
}

std::string two_digits(long value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02ld", value);
    return text;
}

struct Clock {
    CivilDate date;
    long hour, minute, second;
};
Clock clock_of(double seconds) {
    // Rounds to the nearest second before the day is split off, so that 86399.6 becomes 86400,
    // which is 00:00:00 of day 1, not second 60 of day 0.
    const auto whole_seconds = static_cast<long>(std::floor(seconds + 0.5));
    long days = whole_seconds / 86400;
    long rest = whole_seconds % 86400;
    // Division truncates towards zero, so a time before day 0 can leave a negative rest: -1 gives
    // day 0, rest -1, corrected to day -1, rest 86399, that is 23:59:59.
    if (rest < 0) rest += 86400, --days;
    return {date_from_days(days), rest / 3600, rest / 60 % 60, rest % 60};
}
// Drops the seconds instead of rounding to the minute: 12:34:56 reads 12:34.
std::string hours_minutes(double seconds) {
    const Clock c = clock_of(seconds);
    return two_digits(c.hour) + ":" + two_digits(c.minute);
}

// The figures as named fields, in the order of the JSON object and the CSV columns; each
// value already written as JSON (null when absent).
struct Field {
    std::string_view name;
    std::string value;
};

std::vector<Field> fields(const InstallationFigures& f) {
    std::string sun = "[";
    for (const double t : f.sun_times) {
        // The opening bracket is already there, so a length above 1 means that a time has been
        // written and a comma is due.
        if (sun.size() > 1) sun += ',';
        sun += '"' + utc_time_text(t) + '"';
    }
    sun += ']';
    return {
        {"azimuth", degrees(f.azimuth)},
        {"azimuth_from_south", degrees(f.azimuth_from_south)},
        {"magnetic_azimuth", degrees(f.magnetic_azimuth)},
        {"declination", degrees(f.declination)},
        {"magnetic_model", '"' + std::string(magnetic_model_name) + '"'},
        {"elevation", degrees(f.elevation)},
        {"below_horizon", f.below_horizon ? "true" : "false"},
        {"skew", degrees(f.skew)},
        {"range_km", whole(f.range_km)},
        {"bracket_elevation", f.bracket_elevation ? degrees(*f.bracket_elevation) : "null"},
        {"sun_times", sun},
        {"screen_azimuth", f.screen ? std::to_string(f.screen->azimuth) : "null"},
        {"screen_elevation", f.screen ? std::to_string(f.screen->elevation) : "null"},
    };
}

// Escapes the quote and the backslash only; the text it gets comes from refusal_message, made of
// fixed words and printed numbers.
std::string json_string(std::string_view text) {
    std::string s = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') s += '\\';
        s += c;
    }
    return s + '"';
}

// A CSV cell from a JSON value: no quotes, no brackets; a list's items apart by blanks.
std::string csv_cell(std::string_view value) {
    // Absent values leave an empty cell. In the others commas become blanks, so that a cell cannot
    // split its row: ["a","b"] comes out as a b.
    if (value == "null" || value == "[]") return {};
    std::string cell;
    for (const char c : value) {
        if (c == '"' || c == '[' || c == ']') continue;
        cell += c == ',' ? ' ' : c;
    }
    return cell;
}

// The letter carries the sign: -2.35 with 'E' and 'O' gives "2.35° O", and zero takes the positive
// letter.
std::string coordinate(double value, char positive, char negative) {
    return shortest(std::abs(value)) + "° " + (value < 0 ? negative : positive);
}

}  // namespace

std::string date_text(const CivilDate& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

std::string utc_time_text(double utc_seconds) {
    const Clock c = clock_of(utc_seconds);
    return date_text(c.date) + "T" + two_digits(c.hour) + ":" + two_digits(c.minute) + ":" +
           two_digits(c.second) + "Z";
}

std::string figures_json(const FiguresQuery&, const InstallationFigures& figures) {
    std::string json = "{";
    for (const Field& field : fields(figures)) {
        if (json.size() > 1) json += ',';
        json += '"' + std::string(field.name) + "\":" + field.value;
    }
    return json + "}";
}

std::string figures_json(const FiguresQuery& query) {
    const FiguresAnswer answer = installation_figures(query);
    // A refused query still gives a JSON object, with error as its single field.
    if (!answer.figures)
        return "{\"error\":" + json_string(refusal_message(query, answer.refusal)) + "}";
    return figures_json(query, *answer.figures);
}

std::string figures_csv_header() {
    std::string header;
    // Default figures do here, since the names do not depend on the values.
    for (const Field& field : fields(InstallationFigures{})) {
        if (!header.empty()) header += ',';
        header += field.name;
    }
    return header;
}

std::string figures_csv(const FiguresQuery&, const InstallationFigures& figures) {
    std::string line;
    // A flag rather than line.empty(), since an empty first cell would leave the line empty and
    // lose its comma.
    bool first = true;
    for (const Field& field : fields(figures)) {
        if (!first) line += ',';
        first = false;
        line += csv_cell(field.value);
    }
    return line;
}

std::string figures_text(const FiguresQuery& q, const InstallationFigures& f) {
    std::string t;
    t += "Lieu de l'antenne : longitude " + coordinate(q.longitude, 'E', 'O') + ", latitude " +
         coordinate(q.latitude, 'N', 'S') + "\n";
    t += "Satellite         : " + coordinate(q.satellite, 'E', 'O') + " ; date " +
         date_text(q.date) + "\n";
    t += "Azimut vrai       : " + degrees(f.azimuth) + "° (";
    // Compares the rounded text, so that 0.04 reads "plein sud" and not 0.0° to one side.
    if (degrees(f.azimuth_from_south) == "0.0")
        t += "plein sud";
    else if (f.azimuth_from_south > 0)
        t += degrees(f.azimuth_from_south) + "° à l'est du sud";
    else
        t += degrees(-f.azimuth_from_south) + "° à l'ouest du sud";
    t += ")\n";
    t += "Déclinaison       : " + degrees(std::abs(f.declination)) + "° " +
         (f.declination < 0 ? "O" : "E") + " (" + std::string(magnetic_model_name) + ")\n";
    t += "Azimut magnétique : " + degrees(f.magnetic_azimuth) + "° (à la boussole)\n";
    // Elevation, LNB tilt, distance and sun times are left out of the text for a satellite below
    // the horizon, while JSON and CSV keep their fields.
    if (f.below_horizon) {
        t += "Le satellite se trouve sous l'horizon!!\n";
    } else {
        t += "Élévation         : " + degrees(f.elevation) + "°\n";
        if (f.bracket_elevation)
            t += "Angle du support  : " + degrees(*f.bracket_elevation) + "° (antenne offset de " +
                 degrees(f.elevation - *f.bracket_elevation) + "°)\n";
        // Seen from the front the turn is mirrored, so the two lines below always name opposite
        // directions.
        const bool clockwise = f.skew >= 0;
        t += "Inclinaison LNB   : " + degrees(std::abs(f.skew)) + "°";
        if (degrees(f.skew) == "0.0")
            t += " (aucune)\n";
        else
            t += std::string("\n  vu de derrière l'antenne, tourner dans le sens ") +
                 (clockwise ? "horaire" : "antihoraire") +
                 "\n  vu de devant l'antenne, tourner dans le sens " +
                 (clockwise ? "antihoraire" : "horaire") + "\n";
        t += "Distance          : " + whole(f.range_km) + " km\n";
        t += "Soleil dans l'axe : ";
        if (f.sun_times.empty()) t += "jamais ce jour-là";
        for (std::size_t i = 0; i < f.sun_times.size(); ++i) {
            if (i) t += ", ";
            t += hours_minutes(f.sun_times[i]) + " UTC (" +
                 hours_minutes(mean_solar_time(f.sun_times[i], q.longitude)) +
                 " heure solaire du lieu)";
        }
        t += "\n";
    }
    if (f.screen)
        t += "Écran de résultats : azimut " + std::to_string(f.screen->azimuth) + ", site " +
             std::to_string(f.screen->elevation) + "\n";
    return t;
}

std::string refusal_message(const FiguresQuery& q, FiguresRefusal refusal) {
    switch (refusal) {
        case FiguresRefusal::latitude:
            return "orbical : latitude « " + shortest(q.latitude) +
                   " » hors limites : elle doit être comprise entre -90 et 90 degrés.";
        case FiguresRefusal::longitude:
            return "orbical : longitude « " + shortest(q.longitude) + " » invalide.";
        case FiguresRefusal::satellite:
            return "orbical : position orbitale « " + shortest(q.satellite) + " » invalide.";
        // Needs a query that holds an offset, as the value shown is read from there.
        case FiguresRefusal::offset:
            return "orbical : angle d'offset « " + shortest(*q.offset) + " » invalide.";
        case FiguresRefusal::date:
            return "orbical : date « " + date_text(q.date) + " » inexistante.";
        case FiguresRefusal::magnetic_model_date:
            return "orbical : date « " + date_text(q.date) +
                   " » hors de la période du modèle magnétique WMM2025 (2025.0 à 2030.0).";
    }
    return {};
}

}  // namespace orbical
