#include "cli/figures_report.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/joined_text.h"
#include "figures/sun_times.h"
#include "figures/wmm2025_coefficients.h"

namespace orbical {

namespace {

// The end of a text being written: each writer below adds to the caller's string, which a
// batch keeps from line to line, so that writing costs no allocation once it has grown.
class Text {
public:
    explicit Text(std::string& out) : out_(out) {}
    void put(char c) { out_ += c; }
    void put(std::string_view text) { out_ += text; }

private:
    std::string& out_;
};

// A figure to a fixed number of decimals (0 or 1), digit by digit (printf would also follow
// the locale's decimal point). Never "-0.0".
void put_fixed(Text& out, double value, int decimals) {
    const double scale = decimals == 1 ? 10.0 : 1.0;
    long long units = std::llround(value * scale);
    if (units < 0) {
        out.put('-');
        units = -units;
    }
    char digits[24];
    int n = 0;
    long long rest = decimals == 1 ? units / 10 : units;
    do {
        digits[n++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    while (n > 0) out.put(digits[--n]);
    if (decimals == 1) {
        out.put('.');
        out.put(static_cast<char>('0' + units % 10));
    }
}
std::string fixed(double value, int decimals) {
    std::string text;
    Text out(text);
    put_fixed(out, value, decimals);
    return text;
}
std::string degrees(double value) {
    return fixed(value, 1);
}
std::string whole(double value) {
    return fixed(value, 0);
}
// A value as given: the fewest decimals that read back as the same number, without an
// exponent (60, not 6e+01).
std::string shortest(double value) {
    char text[400];
    for (int decimals = 0; decimals <= 17; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        if (!std::isfinite(value) || std::strtod(text, nullptr) == value) break;
    }
    return text;
}

void append_digits(std::string& out, long value, int width) {
    char digits[8];
    for (int i = width - 1; i >= 0; --i, value /= 10)
        digits[i] = static_cast<char>('0' + value % 10);
    out.append(digits, static_cast<std::size_t>(width));
}

// A moment as the calendar and the clock in UTC give it, to the second.
struct UtcDateTime {
    CivilDate date;
    long hour, minute, second;
};
UtcDateTime utc_date_time(double seconds) {
    const auto whole_seconds = static_cast<long>(std::floor(seconds + 0.5));
    long days = whole_seconds / 86400;
    long rest = whole_seconds % 86400;
    if (rest < 0) rest += 86400, --days;
    return {date_from_days(days), rest / 3600, rest / 60 % 60, rest % 60};
}
std::string hours_minutes(double seconds) {
    const UtcDateTime c = utc_date_time(seconds);
    std::string text;
    append_digits(text, c.hour, 2);
    text += ':';
    append_digits(text, c.minute, 2);
    return text;
}

// The figures, in the order of the JSON object and of the CSV columns, to one of the
// writers below.
template <class Out>
void write_figures(Out& out, const InstallationFigures& f) {
    const auto screen = [&](int ScreenFigures::*part) {
        return f.screen ? std::optional<double>((*f.screen).*part) : std::nullopt;
    };
    out.number("azimuth", f.azimuth, 1);
    out.number("azimuth_from_south", f.azimuth_from_south, 1);
    out.number("magnetic_azimuth", f.magnetic_azimuth, 1);
    out.number("declination", f.declination, 1);
    out.text("magnetic_model", magnetic_model_name);
    out.number("elevation", f.elevation, 1);
    out.boolean("below_horizon", f.below_horizon);
    out.number("skew", f.skew, 1);
    out.number("range_km", f.range_km, 0);
    out.number("bracket_elevation", f.bracket_elevation, 1);
    out.times("sun_times", f.sun_times);
    out.number("screen_azimuth", screen(&ScreenFigures::azimuth), 0);
    out.number("screen_elevation", screen(&ScreenFigures::elevation), 0);
}

// One JSON object; an absent figure is null.
struct JsonWriter {
    Text& out;
    bool first = true;
    void key(std::string_view name) {
        out.put(first ? "{\"" : ",\"");
        first = false;
        out.put(name);
        out.put("\":");
    }
    void number(std::string_view name, std::optional<double> value, int decimals) {
        key(name);
        if (value)
            put_fixed(out, *value, decimals);
        else
            out.put("null");
    }
    void text(std::string_view name, std::string_view value) {
        key(name);
        out.put('"');
        out.put(value);
        out.put('"');
    }
    void boolean(std::string_view name, bool value) {
        key(name);
        out.put(value ? "true" : "false");
    }
    void times(std::string_view name, const std::vector<double>& moments) {
        key(name);
        out.put('[');
        for (std::size_t i = 0; i < moments.size(); ++i) {
            if (i) out.put(',');
            out.put('"');
            out.put(utc_time_text(moments[i]));
            out.put('"');
        }
        out.put(']');
    }
};

// One CSV line; an absent figure is an empty cell, the sun's hours are apart by blanks.
struct CsvWriter {
    Text& out;
    bool first = true;
    void cell() {
        if (!first) out.put(',');
        first = false;
    }
    void number(std::string_view, std::optional<double> value, int decimals) {
        cell();
        if (value) put_fixed(out, *value, decimals);
    }
    void text(std::string_view, std::string_view value) {
        cell();
        out.put(value);
    }
    void boolean(std::string_view, bool value) {
        cell();
        out.put(value ? "true" : "false");
    }
    void times(std::string_view, const std::vector<double>& moments) {
        cell();
        for (std::size_t i = 0; i < moments.size(); ++i) {
            if (i) out.put(' ');
            out.put(utc_time_text(moments[i]));
        }
    }
};

// The CSV header: the names alone.
struct HeaderWriter {
    Text& out;
    bool first = true;
    void name(std::string_view name) {
        if (!first) out.put(',');
        first = false;
        out.put(name);
    }
    void number(std::string_view n, std::optional<double>, int) { name(n); }
    void text(std::string_view n, std::string_view) { name(n); }
    void boolean(std::string_view n, bool) { name(n); }
    void times(std::string_view n, const std::vector<double>&) { name(n); }
};

// The refused value of a query, as the page would have typed it.
std::string refused_value(const FiguresQuery& q, FiguresRefusal refusal) {
    switch (refusal) {
        case FiguresRefusal::latitude:
            return shortest(q.latitude);
        case FiguresRefusal::longitude:
            return shortest(q.longitude);
        case FiguresRefusal::satellite:
            return shortest(q.satellite);
        case FiguresRefusal::offset:
            return shortest(q.offset.value_or(0.0));
        case FiguresRefusal::date:
        case FiguresRefusal::magnetic_model_date:
            break;
    }
    return date_text(q.date);
}

std::string json_string(std::string_view text) {
    std::string s = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') s += '\\';
        s += c;
    }
    return s + '"';
}

std::string coordinate(double value, char positive, char negative) {
    const char side[] = {value < 0 ? negative : positive, '\0'};
    return joined({shortest(std::abs(value)), "° ", side});
}

}  // namespace

std::string magnetic_model_dates() {
    // The model's window runs from 1 January to 1 January.
    static_assert(wmm2025_epoch == static_cast<int>(wmm2025_epoch) &&
                  wmm2025_valid_until == static_cast<int>(wmm2025_valid_until));
    return joined({date_text({static_cast<int>(wmm2025_epoch), 1, 1}), " au ",
                   date_text({static_cast<int>(wmm2025_valid_until), 1, 1})});
}

std::string degrees_text(double degrees) {
    return fixed(degrees, 1);
}

std::string date_text(const CivilDate& d) {
    std::string text;
    append_digits(text, d.year, 4);
    text += '-';
    append_digits(text, d.month, 2);
    text += '-';
    append_digits(text, d.day, 2);
    return text;
}

std::string utc_time_text(double utc_seconds) {
    const UtcDateTime c = utc_date_time(utc_seconds);
    std::string text = date_text(c.date);
    text += 'T';
    append_digits(text, c.hour, 2);
    text += ':';
    append_digits(text, c.minute, 2);
    text += ':';
    append_digits(text, c.second, 2);
    text += 'Z';
    return text;
}

void append_figures_json(std::string& out, const InstallationFigures& figures) {
    Text text(out);
    JsonWriter writer{text};
    write_figures(writer, figures);
    text.put('}');
}

std::string figures_json(const InstallationFigures& figures) {
    std::string json;
    append_figures_json(json, figures);
    return json;
}

std::string figures_json(const FiguresQuery& query) {
    const FiguresAnswer answer = installation_figures(query);
    if (!answer.figures)
        return "{\"error\":" +
               json_string(refusal_message(answer.refusal, refused_value(query, answer.refusal))) +
               "}";
    return figures_json(*answer.figures);
}

std::string figures_csv_header() {
    std::string header;
    Text text(header);
    HeaderWriter writer{text};
    write_figures(writer, InstallationFigures{});
    return header;
}

void append_figures_csv(std::string& out, const InstallationFigures& figures) {
    Text text(out);
    CsvWriter writer{text};
    write_figures(writer, figures);
}

std::string figures_csv(const InstallationFigures& figures) {
    std::string line;
    append_figures_csv(line, figures);
    return line;
}

std::string figures_text(const FiguresQuery& q, const InstallationFigures& f) {
    std::string t =
        joined({"Lieu de l'antenne : longitude ", coordinate(q.longitude, 'E', 'O'), ", latitude ",
                coordinate(q.latitude, 'N', 'S'), "\n",
                "Satellite         : ", coordinate(q.satellite, 'E', 'O'), " ; date ",
                date_text(q.date), "\n", "Azimut vrai       : ", degrees(f.azimuth), "° ("});
    const std::string from_south = degrees(std::abs(f.azimuth_from_south));
    if (from_south == "0.0")
        t += "plein sud";
    else
        t += joined(
            {from_south, f.azimuth_from_south > 0 ? "° à l'est du sud" : "° à l'ouest du sud"});
    t += joined({")\nDéclinaison       : ", degrees(std::abs(f.declination)),
                 f.declination < 0 ? "° O (" : "° E (", magnetic_model_name, ")\n",
                 "Azimut magnétique : ", degrees(f.magnetic_azimuth), "° (à la boussole)\n"});
    if (f.below_horizon) {
        t += "Le satellite se trouve sous l'horizon!!\n";
    } else {
        t += joined({"Élévation         : ", degrees(f.elevation), "°\n"});
        if (f.bracket_elevation)
            t += joined({"Angle du support  : ", degrees(*f.bracket_elevation),
                         "° (antenne offset de ", degrees(f.elevation - *f.bracket_elevation),
                         "°)\n"});
        const bool clockwise = f.skew >= 0;
        t += joined({"Inclinaison LNB   : ", degrees(std::abs(f.skew)), "°"});
        if (degrees(f.skew) == "0.0")
            t += " (aucune)\n";
        else
            t += joined({"\n  vu de derrière l'antenne, tourner dans le sens ",
                         clockwise ? "horaire" : "antihoraire",
                         "\n  vu de devant l'antenne, tourner dans le sens ",
                         clockwise ? "antihoraire" : "horaire", "\n"});
        t += joined({"Distance          : ", whole(f.range_km), " km\n", "Soleil dans l'axe : "});
        if (f.sun_times.empty()) t += "jamais ce jour-là";
        for (std::size_t i = 0; i < f.sun_times.size(); ++i)
            t += joined({i ? ", " : "", hours_minutes(f.sun_times[i]), " UTC (",
                         hours_minutes(mean_solar_time(f.sun_times[i], q.longitude)),
                         " heure solaire du lieu)"});
        t += "\n";
    }
    if (f.screen)
        t += joined({"Écran de résultats : azimut ", std::to_string(f.screen->azimuth), ", site ",
                     std::to_string(f.screen->elevation), "\n"});
    return t;
}

std::string refusal_message(FiguresRefusal refusal, std::string_view typed) {
    std::string_view what, why;
    switch (refusal) {
        case FiguresRefusal::latitude:
            what = "latitude ";
            why = " hors limites : elle est comprise entre -90 et 90 degrés";
            break;
        case FiguresRefusal::longitude:
            what = "longitude ";
            why = " hors limites";
            break;
        case FiguresRefusal::satellite:
            what = "position orbitale ";
            why = " hors limites";
            break;
        case FiguresRefusal::offset:
            what = "angle d'offset ";
            why = " hors limites : il est compris entre -90 et 90 degrés";
            break;
        case FiguresRefusal::date:
            what = "date ";
            why = " : ce jour n'existe pas";
            break;
        case FiguresRefusal::magnetic_model_date:
            return joined({"date « ", typed, " » hors de la période du modèle magnétique ",
                           magnetic_model_name, " (", degrees_text(wmm2025_epoch), " à ",
                           degrees_text(wmm2025_valid_until), ")"});
    }
    return joined({what, "« ", typed, " »", why});
}

}  // namespace orbical
