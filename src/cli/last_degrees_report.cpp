/*
 * Writes the last degrees' figures as JSON fields, CSV cells, CSV names and French text. One
 * templated walk, write_last_degrees, fixes the order of the single figures and runs with
 * JsonFields, CsvCells or CsvNames as its writer, so a name and its cell fall in the same column.
 * A figure that is absent still goes through the walk, as an empty optional. Lists and details are
 * added to the JSON after the walk. The French text is built apart, one block per subject. The
 * JSON and CSV functions continue an object or a line that the caller has already begun.
 */
#include "cli/last_degrees_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "cli/figures_report.h"
#include "cli/joined_text.h"
#include "cli/satellite_choice.h"
#include "figures/obstacle_line.h"

namespace orbical {

namespace {

std::string number(double value, int decimals) {
    return fixed_text(value, decimals);
}

// Two upper-case digits a byte, apart by blanks: bytes 5 and 171 give "05 AB".
std::string hex_command(const std::array<std::uint8_t, 5>& bytes) {
    std::string text;
    for (const std::uint8_t b : bytes) {
        char cell[4];
        std::snprintf(cell, sizeof cell, "%02X", b);
        text += joined({text.empty() ? "" : " ", cell});
    }
    return text;
}

// A JSON object written field by field.
class JsonObject {
public:
    // The value goes in as it stands, so it must already be JSON; neither it nor the name is
    // escaped here. The opening brace comes with the first field, which is why done() needs at
    // least one field before it.
    JsonObject& raw(std::string_view name, std::string_view value) {
        out_ += joined({out_.empty() ? "{\"" : ",\"", name, "\":", value});
        return *this;
    }
    JsonObject& number(std::string_view name, double value, int decimals) {
        return raw(name, fixed_text(value, decimals));
    }
    JsonObject& text(std::string_view name, std::string_view value) {
        return raw(name, json_string(value));
    }
    JsonObject& boolean(std::string_view name, bool value) {
        return raw(name, value ? "true" : "false");
    }
    std::string done() const { return out_ + "}"; }

private:
    std::string out_;
};

// The items must already be JSON. A size above 1 means that something follows the bracket, hence
// the comma; no items give "[]".
std::string json_list(const std::vector<std::string>& items) {
    std::string out = "[";
    for (const std::string& item : items) out += joined({out.size() > 1 ? "," : "", item});
    return out + "]";
}

// The satellite pointer is followed without a test, so a neighbour must have one.
std::string neighbour_json(const Neighbour& n) {
    return JsonObject()
        .number("position", n.satellite->position, 1)
        .text("name", n.satellite->name)
        .number("azimuth_offset", n.offset.azimuth, 2)
        .number("elevation_offset", n.offset.elevation, 2)
        .number("separation", n.offset.separation, 2)
        .done();
}

// Lists the monoblocks that do not fit as well, each with its verdict, unlike
// fitting_monoblocks().
std::string monoblocks_json(const SecondLnb& l) {
    std::vector<std::string> monoblocks;
    for (const Monoblock& m : l.monoblocks)
        monoblocks.push_back(JsonObject()
                                 .number("spacing", m.spacing, 1)
                                 .number("mismatch", m.mismatch, 2)
                                 .number("loss_db", m.loss_db, 2)
                                 .boolean("fits", m.fits)
                                 .done());
    return json_list(monoblocks);
}

std::string sense(bool east) {
    return east ? "east" : "west";
}

// The spacings of the monoblocks that fit, apart by blanks: "6.0".
std::string fitting_monoblocks(const SecondLnb& l) {
    // Spacings 3.0 and 6.0 that both fit give "3.0 6.0". When none fits the result is an empty
    // text, which JSON shows as "" and not as null: null is kept for a second LNB that has no
    // figures.
    std::string fitting;
    for (const Monoblock& m : l.monoblocks)
        if (m.fits) fitting += joined({fitting.empty() ? "" : " ", number(m.spacing, 1)});
    return fitting;
}

// An absent figure (not asked for, or out of sight) is nothing to the writers below.
template <class T>
std::optional<T> when(bool present, T value) {
    // The value is worked out by the caller before present is looked at, so the expression passed
    // must be valid even for an absent figure. That is why the callers fall back on default
    // objects and test pointers inside the argument too.
    return present ? std::optional(value) : std::nullopt;
}

// The beam and the sweep, to one of the writers below.
template <class Out>
void write_sweep(Out& out, const BeamSweep& sweep, bool in_sight) {
    // The beam width is given even for a satellite out of sight; only the steps need it in sight.
    out.number("beam_width", std::optional(sweep.beam_width), 2);
    out.number("azimuth_step", when(in_sight, sweep.azimuth_step), 2);
    out.number("elevation_step", when(in_sight, sweep.elevation_step), 2);
}

// A second LNB's figures, to one of the writers below.
template <class Out>
void write_second(Out& out, const std::optional<SecondSatellite>& given, bool in_sight) {
    const bool second = given && in_sight;
    // A blank object to read from when no second satellite was given; its values are not written,
    // since each figure below is then absent.
    const SecondSatellite other = given.value_or(SecondSatellite{});
    // The position is repeated whenever one was given, even with the first satellite out of sight;
    // the other figures need that one in sight.
    out.number("second_position", when(given.has_value(), other.position), 1);
    out.text("second_satellite", when(second && other.satellite != nullptr,
                                      std::string(other.satellite ? other.satellite->name : "")));
    out.number("second_elevation", when(second, other.elevation), 1);
    // Under the horizon the second satellite keeps its position, name and elevation, say -3.2, but
    // the LNB's figures are absent. An elevation of exactly 0 counts as visible.
    const bool lnb = second && other.elevation >= 0.0;
    out.number("second_separation", when(lnb, other.lnb.offset.separation), 2);
    out.number("second_azimuth_offset", when(lnb, other.lnb.offset.azimuth), 2);
    out.number("second_elevation_offset", when(lnb, other.lnb.offset.elevation), 2);
    out.text("second_lnb_side",
             when(lnb, std::string(other.lnb.lnb_to_the_right ? "right" : "left")));
    out.text("second_lnb_height", when(lnb, std::string(other.lnb.lnb_lower ? "lower" : "higher")));
    out.number("second_tilt", when(lnb, other.lnb.tilt), 1);
    out.text("second_monoblocks_fitting", when(lnb, fitting_monoblocks(other.lnb)));
}

// The figures that are one value each, in the order of the JSON fields and of the CSV
// columns, to one of the writers below; an absent one (not asked for, or out of sight) is
// nothing.
template <class Out>
void write_last_degrees(Out& out, const LastDegrees& d, bool in_sight) {
    out.text("today_satellite",
             when(d.satellite != nullptr, std::string(d.satellite ? d.satellite->name : "")));
    // The first obstacles must stand in the order of obstacle_distances_m, since the column takes
    // its name from one and its height from the other; a distance of 5 is named "obstacle_5m". A
    // height that is not finite, meaning no limit, is written as absent.
    for (std::size_t i = 0; i < obstacle_distances_m.size(); ++i)
        out.number(
            joined({"obstacle_", fixed_text(obstacle_distances_m[i], 0), "m"}),
            when(in_sight && std::isfinite(d.obstacles[i].height_m), d.obstacles[i].height_m), 2);
    // One obstacle beyond the fixed distances is the one asked for, and it stands last. back() is
    // read even when there is none, so the obstacles must not be empty.
    const bool distance = d.obstacles.size() > obstacle_distances_m.size();
    out.number("obstacle_distance_m", when(distance, d.obstacles.back().distance_m), 1);
    out.number("obstacle_height_m",
               when(distance && in_sight && std::isfinite(d.obstacles.back().height_m),
                    d.obstacles.back().height_m),
               2);
    write_sweep(out, d.sweep, in_sight);
    // The mount's figures hang on the mount alone, not on the satellite being in sight, unlike the
    // motor's below.
    const PolarMount mount = d.mount.value_or(PolarMount{});
    out.number("axis_elevation", when(d.mount.has_value(), mount.axis_elevation), 2);
    out.text("axis_toward",
             when(d.mount.has_value(), std::string(mount.axis_toward_north ? "north" : "south")));
    out.number("declination_offset", when(d.mount.has_value(), mount.declination_offset), 2);
    out.number("meridian_elevation", when(d.mount.has_value(), mount.meridian_elevation), 2);
    const bool motor = d.motor && in_sight;
    const MotorTurn turn = d.motor.value_or(MotorTurn{});
    out.number("motor_angle", when(motor, turn.angle), 2);
    out.text("motor_satellite_side", when(motor, sense(turn.satellite_east)));
    out.text("motor_sense", when(motor, sense(turn.motor_east)));
    out.text("motor_command", when(motor, hex_command(turn.goto_command)));
    write_second(out, d.second, in_sight);
    out.text("today_table_date", std::string(today_satellites_date));
}

// JSON fields, each after a comma; an absent figure is null.
struct JsonFields {
    // Refers to the caller's string, which must outlive the writer. Names are written without
    // escaping, so they must hold nothing that JSON would need escaped.
    std::string& out;
    void key(std::string_view name) { out += joined({",\"", name, "\":"}); }
    void number(std::string_view name, std::optional<double> value, int decimals) {
        key(name);
        out += value ? fixed_text(*value, decimals) : "null";
    }
    void text(std::string_view name, const std::optional<std::string>& value) {
        key(name);
        out += value ? json_string(*value) : "null";
    }
};

// CSV cells, each after a comma; an absent figure is an empty cell.
struct CsvCells {
    // The names are ignored here and the values in CsvNames, which lets the same walk make both
    // lines. The string made for a cell lasts to the end of its statement, so joined() can read it
    // through a view.
    std::string& out;
    void number(std::string_view, std::optional<double> value, int decimals) {
        out += joined({",", value ? fixed_text(*value, decimals) : ""});
    }
    void text(std::string_view, const std::optional<std::string>& value) {
        out += joined({",", value ? csv_cell(*value) : ""});
    }
};

// The CSV header's names, each after a comma.
struct CsvNames {
    std::string& out;
    void number(std::string_view name, std::optional<double>, int) { out += joined({",", name}); }
    void text(std::string_view name, const std::optional<std::string>&) {
        out += joined({",", name});
    }
};

// A part other than the sweep is written as the second LNB, so a new part would need its own
// branch here.
template <class Out>
void write_part(Out& out, LastDegreesPart part, const LastDegrees& d, bool in_sight) {
    if (part == LastDegreesPart::sweep)
        write_sweep(out, d.sweep, in_sight);
    else
        write_second(out, d.second, in_sight);
}

// Uses the same condition as the LNB's figures in write_second(), so they are null together: a
// second satellite at -0.1° gives null, not an empty list.
std::string second_monoblocks_json(const LastDegrees& d, bool in_sight) {
    const bool lnb = d.second && in_sight && d.second->elevation >= 0.0;
    return lnb ? monoblocks_json(d.second->lnb) : "null";
}

// The text in lines of fewer than 80 columns, cut at blanks, after an indent (more for the
// lines after the first); each line ended.
std::string wrapped(std::string_view text, std::string_view first, std::string_view indent) {
    // Words are added to line until the next would reach column 80; the line is then ended and a
    // new one starts from the indent. A word is not cut, so one longer than a line stands whole on
    // it.
    std::string out, line(first);
    const auto width = [](std::string_view word) {
        std::size_t n = 0;
        // Counts characters rather than bytes: in UTF-8 the bytes of the form 10xxxxxx only
        // continue a character, so "é" takes two bytes but one column.
        for (const char c : word)
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
        return n;
    };
    std::size_t columns = width(first);
    for (std::size_t start = 0; start < text.size();) {
        // After the last blank find() gives npos, which min() brings down to the text's end; start
        // then passes the end and the loop stops.
        const std::size_t blank = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, blank - start);
        // The 1 is for the blank before the word. At 70 columns a word of 8 makes 79 and stays,
        // while one of 9 makes 80 and moves down.
        if (columns + 1 + width(word) >= 80) {
            out += joined({line, "\n"});
            line = indent;
            columns = width(indent);
        } else if (line.size() > first.size() && line != indent) {
            // No blank goes before the first word of a line, where line still equals its prefix.
            // The size test relies on an indent at least as long as first, as in the calls below.
            line += ' ';
            ++columns;
        }
        line += word;
        columns += width(word);
        start = blank + 1;
    }
    return out + joined({line, "\n"});
}

// The words for an offset: "5.3° à gauche", "1.4° plus haut", or that there is none.
std::string offset_words(double value, std::string_view positive, std::string_view negative,
                         std::string_view none) {
    // Tested after rounding, so that 0.04 reads as no offset rather than as "0.0°" with a side.
    const std::string shown = degrees_text(std::abs(value));
    if (shown == "0.0") return std::string(none);
    return joined({shown, "° ", value > 0 ? positive : negative});
}

// An empty list still gets a line, so the reader can tell that the table was searched and for
// which span.
std::string neighbours_text(const LastDegrees& d) {
    if (d.neighbours.empty())
        return joined({"Voisins          : aucun satellite de la table du ", today_satellites_date,
                       " à moins de ", number(neighbour_span, 0), "°\n"});
    std::string t =
        joined({"Voisins à moins de ", number(neighbour_span, 0),
                "°, vus de derrière l'antenne (table du ", today_satellites_date, ") :\n"});
    for (const Neighbour& n : d.neighbours)
        t += joined({"  ", n.satellite->name, ", ", position_text(n.satellite->position), " : ",
                     offset_words(n.offset.azimuth, "à droite", "à gauche", "même azimut"), ", ",
                     offset_words(n.offset.elevation, "plus haut", "plus bas", "même hauteur"),
                     "\n"});
    return t;
}

// The blank ending the first line's text and the one put before the first obstacle make the
// two-column indent; later obstacles follow a comma.
std::string obstacles_text(const LastDegrees& d) {
    std::string t = "Obstacle permis   : au-dessus du centre de l'antenne, vers le satellite\n ";
    for (std::size_t i = 0; i < d.obstacles.size(); ++i) {
        const double distance = d.obstacles[i].distance_m;
        const double height = d.obstacles[i].height_m;
        // A whole distance loses its decimal: 20 shows as "20 m" and 7.5 as "7.5 m".
        t += joined({i ? ", " : " ",
                     std::isfinite(height) ? number(height, 1) + " m" : "sans limite", " à ",
                     fixed_text(distance, distance == std::floor(distance) ? 0 : 1), " m"});
    }
    return t + "\n";
}

// The line ends are set by hand here and not by wrapped(), so longer wording must be cut again by
// hand.
std::string sweep_text(const LastDegreesQuery& q, const LastDegrees& d) {
    return joined({"Faisceau          : ", number(d.sweep.beam_width, 2),
                   "° à mi-puissance (antenne de ", fixed_text(q.dish_cm, 0), " cm à ",
                   number(sweep_frequency_ghz, 1), " GHz)\n",
                   "Balayage          : l'élévation réglée, tourner l'azimut lentement par pas\n"
                   "  de ",
                   number(d.sweep.azimuth_step, 2),
                   "°, quelques secondes à chaque pas ; sans signal, changer\n"
                   "  l'élévation de ",
                   number(d.sweep.elevation_step, 2), "° et recommencer\n"});
}

std::string mount_text(const PolarMount& m) {
    return joined({"Monture polaire   : axe à ", number(m.axis_elevation, 2), "° vers le ",
                   m.axis_toward_north ? "nord" : "sud", ", déclinaison ",
                   number(m.declination_offset, 2), "°\n  (parabole à ",
                   number(m.meridian_elevation, 2), "° d'élévation au méridien, moteur à 0)\n"});
}

std::string motor_text(const MotorTurn& t) {
    std::string text = joined({"Moteur            : ", number(t.angle, 2), "° vers ",
                               t.satellite_east ? "l'est" : "l'ouest"});
    // The motor's own sense is added only when it differs from the satellite's side: a satellite
    // to the east with the motor turning west reads "vers l'est (au sud de l'équateur, le sens
    // ouest du moteur)". With the command after it that can pass one line, hence wrapped(), which
    // may cut between two bytes of the command.
    if (t.motor_east != t.satellite_east)
        text += joined(
            {" (au sud de l'équateur, le sens ", t.motor_east ? "est" : "ouest", " du moteur)"});
    return wrapped(joined({text, ", commande DiSEqC 1.2 ", hex_command(t.goto_command)}), "", "  ");
}

std::string second_text(const SecondSatellite& s) {
    // A position that matches no satellite of the table is shown as a position alone.
    const std::string label =
        s.satellite ? satellite_label(*s.satellite) : position_text(s.position);
    // Returns before the LNB is read, at the same limit of 0 as in write_second().
    if (s.elevation < 0.0) return joined({"Deuxième LNB      : ", label, " sous l'horizon\n"});
    const SecondLnb& l = s.lnb;
    std::string t = joined(
        {"Deuxième LNB      : ", label, ", à ", number(l.offset.separation, 2),
         "° du premier vu d'ici\n  (",
         offset_words(l.offset.azimuth, "à droite", "à gauche", "même azimut"), ", ",
         offset_words(l.offset.elevation, "plus haut", "plus bas", "même hauteur"),
         ") ; vu de derrière l'antenne, il va ", l.lnb_to_the_right ? "à droite" : "à gauche",
         "\n  et ", l.lnb_lower ? "plus bas" : "plus haut", ", sur une ligne inclinée de ",
         degrees_text(std::abs(l.tilt)), "°"});
    // The tilt is shown without its sign, so words give the higher side: 2.3 is the right, -2.3
    // the left. A tilt that rounds to 0.0 has no higher side to name.
    if (degrees_text(std::abs(l.tilt)) != "0.0")
        t += l.tilt > 0 ? ", côté droit plus haut" : ", côté gauche plus haut";
    t += "\n";
    for (const Monoblock& m : l.monoblocks)
        t += joined({"  monobloc de ", number(m.spacing, 1),
                     "° : ", m.fits ? "convient" : "ne convient pas", " (écart ",
                     number(m.mismatch, 2), "°, perte ", number(m.loss_db, 1), " dB)\n"});
    return t;
}

}  // namespace

// No satellite gives the bare word null, so the result can follow a field's name in either case.
std::string today_satellite_json(const TodaySatellite* s) {
    if (!s) return "null";
    return JsonObject()
        .number("position", s->position, 1)
        .text("name", s->name)
        .text("note", s->note)
        .text("operator", s->operator_name)
        .text("region", s->region)
        .text("known_for", s->known_for)
        .text("sources", s->sources)
        .done();
}

std::string today_satellite_line(const TodaySatellite* s) {
    if (!s)
        return joined({"Satellite du jour : aucun à cette position dans la table du ",
                       today_satellites_date, "\n"});
    // Only this sentence and the one on what it is known for are wrapped; the zone goes on a line
    // of its own as it is.
    std::string t = wrapped(joined({"Satellite du jour : ", s->name, " (", s->operator_name,
                                    "), table du ", today_satellites_date}),
                            "", "  ");
    t += joined({"  zone : ", s->region, "\n"});
    if (!s->known_for.empty()) t += wrapped(joined({"connu pour : ", s->known_for}), "  ", "    ");
    return t;
}

// Each field starts with a comma, so out must already hold an open object with at least one field,
// and the caller closes it.
void append_last_degrees_json(std::string& out, const LastDegrees& d, bool in_sight) {
    JsonFields fields{out};
    write_last_degrees(fields, d, in_sight);
    // The lists and the details, which only JSON holds.
    std::vector<std::string> neighbours;
    // Out of sight the list is written empty, as "[]", where the single figures are null.
    if (in_sight)
        for (const Neighbour& n : d.neighbours) neighbours.push_back(neighbour_json(n));
    out += joined({",\"today_satellite_details\":", today_satellite_json(d.satellite),
                   ",\"neighbours\":", json_list(neighbours),
                   ",\"second_monoblocks\":", second_monoblocks_json(d, in_sight)});
}

std::string last_degrees_csv_header() {
    std::string header;
    CsvNames names{header};
    // Only the names are used, but the walk still reads an obstacle for each fixed distance and
    // then the last one. The blank value therefore carries four obstacles; more fixed distances
    // than that would need more here.
    write_last_degrees(names, LastDegrees{nullptr, {}, {{}, {}, {}, {}}, {}, {}, {}, {}}, false);
    return header;
}

// The walk skips no figure, whatever is absent, so a line has as many cells as the header has
// names.
void append_last_degrees_csv(std::string& out, const LastDegrees& d, bool in_sight) {
    CsvCells cells{out};
    write_last_degrees(cells, d, in_sight);
}

// Like the full JSON, but for one part, with the list of monoblocks added only for the second LNB.
void append_last_degrees_part_json(std::string& out, LastDegreesPart part, const LastDegrees& d,
                                   bool in_sight) {
    JsonFields fields{out};
    write_part(fields, part, d, in_sight);
    if (part == LastDegreesPart::second)
        out += joined({",\"second_monoblocks\":", second_monoblocks_json(d, in_sight)});
}

std::string last_degrees_part_csv_header(LastDegreesPart part) {
    std::string header;
    CsvNames names{header};
    // The obstacles can stay empty here, since neither part reads them.
    write_part(names, part, LastDegrees{nullptr, {}, {}, {}, {}, {}, {}}, false);
    return header;
}

void append_last_degrees_part_csv(std::string& out, LastDegreesPart part, const LastDegrees& d,
                                  bool in_sight) {
    CsvCells cells{out};
    write_part(cells, part, d, in_sight);
}

// The query serves only for the dish's diameter in the sweep's text; the other blocks come from
// the figures.
std::string last_degrees_text(const LastDegreesQuery& q, const LastDegrees& d, bool in_sight) {
    std::string t = today_satellite_line(d.satellite);
    if (in_sight) t += joined({neighbours_text(d), obstacles_text(d), sweep_text(q, d)});
    // The mount does not depend on the satellite.
    if (d.mount) t += mount_text(*d.mount);
    // Out of sight the text ends with the mount: a motor's turn or a second LNB may be present in
    // the figures, but is left out, as in the JSON and CSV.
    if (!in_sight) return t;
    if (d.motor) t += motor_text(*d.motor);
    if (d.second) t += second_text(*d.second);
    return t;
}

}  // namespace orbical
