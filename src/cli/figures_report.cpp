/*
 * Writes the computed figures as French text, JSON or CSV, along with the records of a batch and
 * the wording of refusals. For JSON and CSV, write_input and write_figures walk the values once in
 * a fixed order and hand each to a writer; JsonWriter, CsvWriter and HeaderWriter offer the same
 * calls, which keeps names, columns and order in step. The writers put their pieces into a Text,
 * which passes them on to the caller's string. The French text is built apart, line by line, from
 * the same rounding helpers. Figures are rounded before their range or side is judged, so that the
 * words agree with the digits shown.
 */
#include "cli/figures_report.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/joined_text.h"
#include "figures/sun_times.h"
#include "figures/wmm2025_coefficients.h"

namespace orbical {

namespace {

// The end of a text being written: each writer below adds to the caller's string, which a
// batch keeps from line to line, so that writing costs no allocation once it has grown. The
// small pieces of a record gather in a buffer that is added to the string in one go when it
// fills and when the writing ends.
class Text {
public:
    // Keeps a reference to the string, which must outlive this object.
    explicit Text(std::string& out) : out_(out) {}
    // The string is complete only once the Text is gone: until then up to 512 bytes may still wait
    // in the buffer.
    ~Text() { flush(); }
    // A copy would hold the same pending bytes and add them to the string a second time.
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    void put(char c) {
        if (used_ == sizeof buffer_) flush();
        buffer_[used_++] = c;
    }
    void put(std::string_view text) {
        if (text.empty()) return;  // an empty view may have no data to copy from
        if (text.size() > sizeof buffer_ - used_) {
            // What is pending goes out first, so that a piece too long for the buffer, added
            // straight to the string, still lands in order.
            flush();
            if (text.size() > sizeof buffer_) {
                out_ += text;
                return;
            }
        }
        std::memcpy(buffer_ + used_, text.data(), text.size());
        used_ += text.size();
    }

private:
    void flush() {
        out_.append(buffer_, used_);
        used_ = 0;
    }
    std::string& out_;
    // Left uninitialised: only the first used_ bytes mean anything.
    char buffer_[512];
    std::size_t used_ = 0;
};

// What a writing gives, as a string of its own.
template <class Write>
std::string written(const Write& write) {
    std::string out;
    {
        // The inner block matters: it destroys the Text, and so flushes it, before out is
        // returned. Without it the last pieces would miss the result.
        Text text(out);
        write(text);
    }
    return out;
}

// A text in JSON's quotation marks.
void put_json_string(Text& out, std::string_view text) {
    out.put('"');
    for (const char c : text) {
        if (c == '"' || c == '\\') out.put('\\');
        out.put(c);
    }
    out.put('"');
}

// A figure to a fixed number of decimals (0 to 2), digit by digit (printf would also follow
// the locale's decimal point). Never "-0.0".
void put_fixed_units(Text& out, long long units, int decimals) {
    // Written from the end of a buffer, then added at once.
    char digits[32];
    // Units are the value times ten to the decimals: -5 with one decimal writes "5", ".", "0" and
    // "-" backwards, giving "-0.5". The buffer has room for the 19 digits of a long long, its
    // point and its sign. Zero as a whole number has no sign, which is what rules out "-0.0".
    // shortest comes here with up to six decimals.
    char* at = digits + sizeof digits;
    const bool negative = units < 0;
    if (negative) units = -units;
    if (decimals > 0) {
        for (int place = 0; place < decimals; ++place, units /= 10)
            *--at = static_cast<char>('0' + units % 10);
        *--at = '.';
    }
    // Runs at least once, so a value below one still gets its 0 before the point.
    do {
        *--at = static_cast<char>('0' + units % 10);
        units /= 10;
    } while (units > 0);
    if (negative) *--at = '-';
    out.put(std::string_view(at, static_cast<std::size_t>(digits + sizeof digits - at)));
}
void put_fixed(Text& out, double value, int decimals) {
    // One scale for each count allowed; a count above 2 would read past the array.
    constexpr double scales[] = {1, 10, 100};
    // Halves round away from zero: 23.46 to one decimal is 234.6, so 235 units and "23.5"; -0.04
    // is 0 units and "0.0".
    put_fixed_units(out, std::llround(value * scales[decimals]), decimals);
}
std::string fixed(double value, int decimals) {
    return written([&](Text& out) { put_fixed(out, value, decimals); });
}
std::string degrees(double value) {
    return fixed(value, 1);
}
std::string whole(double value) {
    return fixed(value, 0);
}
// Writes exactly width digits with leading zeros, 7 in two digits being "07". The value must not
// be negative, the width must not exceed the 8 bytes of the buffer, and digits beyond the width
// are dropped.
void append_digits(std::string& out, long value, int width) {
    char digits[8];
    for (int i = width - 1; i >= 0; --i, value /= 10)
        digits[i] = static_cast<char>('0' + value % 10);
    out.append(digits, static_cast<std::size_t>(width));
}

// A moment as the calendar and the clock give it in a zone, to the minute.
struct LocalTime {
    CivilDate date;
    long hour, minute;
    long offset;  // seconds east of UTC
};
LocalTime local_time(double utc_seconds, const MomentZone& zone) {
    // Rounded to the nearest minute: the sun moves up to a quarter of a degree in one.
    const auto utc_minute = static_cast<long>(std::floor(utc_seconds / 60.0 + 0.5));
    // The zone is asked for the offset at this very moment, as it may change with the date. A zone
    // without an offset function counts as UTC.
    const long offset = zone.offset ? zone.offset(static_cast<double>(utc_minute) * 60.0) : 0;
    const long minutes = utc_minute + offset / 60;
    long days = minutes / 1440, rest = minutes % 1440;
    // Division in C++ truncates towards zero, so minute -1 gives day 0 and rest -1; this turns it
    // into day -1 at minute 1439, that is 23:59 the day before.
    if (rest < 0) rest += 1440, --days;
    return {date_from_days(days), rest / 60, rest % 60, offset};
}
std::string hours_minutes(const LocalTime& t) {
    std::string text;
    append_digits(text, t.hour, 2);
    text += ':';
    append_digits(text, t.minute, 2);
    return text;
}
// "+02:00", "-09:30", "+00:00".
std::string offset_text(long offset) {
    // The sign is settled first and the rest works on the absolute value: -34200 seconds are 570
    // minutes, so 9 hours and 30 minutes, "-09:30".
    std::string text(1, offset < 0 ? '-' : '+');
    const long minutes = std::abs(offset) / 60;
    append_digits(text, minutes / 60, 2);
    text += ':';
    append_digits(text, minutes % 60, 2);
    return text;
}
// ISO 8601 with the zone's offset: "2026-06-21T14:05:00+02:00".
std::string iso_moment(double utc_seconds, const MomentZone& zone) {
    const LocalTime t = local_time(utc_seconds, zone);
    // The seconds are a constant because local_time has already rounded to the minute.
    return joined({date_text(t.date), "T", hours_minutes(t), ":00", offset_text(t.offset)});
}

// Figures rounded to a tenth stay in their ranges: a bearing that rounds to 360.0 is 0.0, one
// from south that rounds to -180.0 is 180.0, a skew that rounds to -90.0 is 90.0.
double tenth(double value) {
    return static_cast<double>(std::llround(value * 10.0)) / 10.0;
}
double bearing_kept(double value) {
    // Rounding comes before the test: 359.96 is below 360 and would pass, yet be written as 360.0.
    // Rounded first, it becomes 360.0 and then 0.0.
    const double t = tenth(value);
    return t >= 360.0 ? t - 360.0 : t;
}
double half_turn_kept(double value, double half) {
    const double t = tenth(value);
    // With a half of 180, -179.97 rounds to -180.0 and gains 360 to become 180.0; with a half of
    // 90, -90.0 becomes 90.0. One direction thus has one notation.
    return t <= -half ? t + 2 * half : t;
}
std::optional<double> bearing_kept(std::optional<double> value) {
    return value ? std::optional(bearing_kept(*value)) : std::nullopt;
}

std::string model_note() {
    return joined(
        {"modèle magnétique ", magnetic_model_name, " valable du ", magnetic_model_dates()});
}
std::optional<bool> compass_unreliable(const InstallationFigures& f) {
    // No field gives no verdict, which is written as null or an empty cell, not as false.
    if (!f.horizontal_field) return std::nullopt;
    return *f.horizontal_field < weakest_compass_field;
}

// The figures, in the order of the JSON object and of the CSV columns, to one of the
// writers below.
template <class Out>
void write_figures(Out& out, const InstallationFigures& f, const MomentZone& zone) {
    // The elevation on the screen counts as absent when the screen shows its horizon message
    // instead. Every call below is made whether or not its value exists: skipping one would shift
    // the CSV columns against their header. A figure added here appears in all three outputs at
    // once.
    const bool screen_shows_elevation = f.screen && !f.screen->below_horizon;
    out.number("azimuth", bearing_kept(f.azimuth), 1);
    out.number("azimuth_from_south", half_turn_kept(f.azimuth_from_south, 180.0), 1);
    out.number("magnetic_azimuth", bearing_kept(f.magnetic_azimuth), 1);
    out.number("declination", f.declination, 1);
    out.text("magnetic_model", magnetic_model_name);
    // The note is written only when there is no declination to give. Its string is a temporary
    // that lives until the call returns, so a writer must use the view at once and not keep it.
    out.text("magnetic_note", f.declination ? std::nullopt : std::optional(model_note()));
    out.number("horizontal_field_nt", f.horizontal_field, 0);
    out.boolean("compass_unreliable", compass_unreliable(f));
    out.number("elevation", f.elevation, 1);
    out.boolean("below_horizon", f.below_horizon);
    out.number("skew", half_turn_kept(f.skew, 90.0), 1);
    out.number("range_km", f.range_km, 0);
    out.number("bracket_elevation", f.bracket_elevation, 1);
    // The three sun lists run over the same moments, so item i of each belongs to moment i. The
    // flag asks JSON for quotation marks: moments are strings, elevations and booleans are not.
    out.list("sun_times", f.sun_times.size(), true,
             [&](std::size_t i) { return iso_moment(f.sun_times[i].utc_seconds, zone); });
    out.list("sun_elevations", f.sun_times.size(), false,
             [&](std::size_t i) { return degrees(f.sun_times[i].elevation); });
    out.list("sun_shadow_usable", f.sun_times.size(), false, [&](std::size_t i) {
        return std::string(f.sun_times[i].elevation <= highest_useful_sun ? "true" : "false");
    });
    const std::optional<CivilDate> dates[] = {f.sun_dates.before, f.sun_dates.after};
    std::size_t date_count = 0;
    for (const auto& d : dates) date_count += d ? 1 : 0;
    // The list holds neither, one or both dates. With only the later one, the count is 1 and item
    // 0 finds no earlier date, so it falls to the second entry.
    out.list("sun_nearest_dates", date_count, true,
             [&](std::size_t i) { return date_text(dates[0] && i == 0 ? *dates[0] : *dates[1]); });
    out.number("screen_azimuth", f.screen ? std::optional<double>(f.screen->azimuth) : std::nullopt,
               0);
    out.number("screen_elevation",
               screen_shows_elevation ? std::optional<double>(f.screen->elevation) : std::nullopt,
               0);
    out.boolean("screen_below_horizon",
                f.screen ? std::optional(f.screen->below_horizon) : std::nullopt);
}

// A record's input, before its figures.
template <class Out>
void write_input(Out& out, const RecordInput& in) {
    out.number("line", static_cast<double>(in.line), 0);
    // The typed values go through exact, not number: rounding to a tenth would echo another place
    // than the one asked for.
    out.exact("longitude", in.longitude);
    out.exact("latitude", in.latitude);
    out.exact("position", in.position);
    out.text("date", in.date ? std::optional(date_text(*in.date)) : std::nullopt);
    out.exact("offset", in.offset);
}

// One JSON object; an absent figure is null.
struct JsonWriter {
    Text& out;
    bool first = true;
    void key(std::string_view name) {
        // The first key opens the object, but nothing here closes it: the caller puts the final
        // brace, which lets it add further members before.
        out.put(first ? '{' : ',');
        first = false;
        out.put('"');
        out.put(name);
        out.put('"');
        out.put(':');
    }
    void number(std::string_view name, std::optional<double> value, int decimals) {
        key(name);
        if (value)
            put_fixed(out, *value, decimals);
        else
            out.put("null");
    }
    void exact(std::string_view name, std::optional<double> value) {
        key(name);
        out.put(value ? shortest(*value) : "null");
    }
    void text(std::string_view name, std::optional<std::string_view> value) {
        key(name);
        if (value)
            put_json_string(out, *value);
        else
            out.put("null");
    }
    void boolean(std::string_view name, std::optional<bool> value) {
        key(name);
        out.put(!value ? "null" : *value ? "true" : "false");
    }
    template <class Item>
    void list(std::string_view name, std::size_t count, bool quoted, const Item& item) {
        key(name);
        out.put('[');
        for (std::size_t i = 0; i < count; ++i) {
            if (i) out.put(',');
            // Items are not escaped, so a quoted list may hold only texts without quotation marks
            // or backslashes, as the moments and dates are.
            if (quoted) out.put('"');
            out.put(item(i));
            if (quoted) out.put('"');
        }
        out.put(']');
    }
};

// One CSV line; an absent figure is an empty cell, a list's items are apart by blanks.
struct CsvWriter {
    Text& out;
    bool first = true;
    void cell() {
        // The comma comes before each cell but the first, even when the cell stays empty, so an
        // absent figure still holds its column.
        if (!first) out.put(',');
        first = false;
    }
    void number(std::string_view, std::optional<double> value, int decimals) {
        cell();
        if (value) put_fixed(out, *value, decimals);
    }
    void exact(std::string_view, std::optional<double> value) {
        cell();
        if (value) out.put(shortest(*value));
    }
    void text(std::string_view, std::optional<std::string_view> value) {
        cell();
        if (value) out.put(csv_cell(*value));
    }
    void boolean(std::string_view, std::optional<bool> value) {
        cell();
        if (value) out.put(*value ? "true" : "false");
    }
    template <class Item>
    void list(std::string_view, std::size_t count, bool, const Item& item) {
        cell();
        for (std::size_t i = 0; i < count; ++i) {
            // A blank keeps the whole list in one cell. Items skip csv_cell, so they must contain
            // no comma or quotation mark.
            if (i) out.put(' ');
            out.put(item(i));
        }
    }
};

// The CSV header: the names alone.
struct HeaderWriter {
    Text& out;
    bool first = true;
    // Takes the same calls as the other writers but looks only at the name, so default figures are
    // enough to produce the header. It is also called directly for a column that is no figure.
    void name(std::string_view name) {
        if (!first) out.put(',');
        first = false;
        out.put(name);
    }
    void number(std::string_view n, std::optional<double>, int) { name(n); }
    void exact(std::string_view n, std::optional<double>) { name(n); }
    void text(std::string_view n, std::optional<std::string_view>) { name(n); }
    void boolean(std::string_view n, std::optional<bool>) { name(n); }
    template <class Item>
    void list(std::string_view n, std::size_t, bool, const Item&) {
        name(n);
    }
};

// The refused value of a query, as the page would have typed it.
std::string refused_value(const FiguresQuery& q, FiguresRefusal refusal) {
    // A query holds numbers and not what was typed, so the message shows the value itself in its
    // shortest form.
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
            break;
    }
    return date_text(q.date);
}

std::string coordinate(double value, char positive, char negative) {
    // The side replaces the sign: -2.35 with E and O gives "2.35° O". Zero takes the positive
    // letter. The closing zero makes the array usable as a text.
    const char side[] = {value < 0 ? negative : positive, '\0'};
    return joined({shortest(std::abs(value)), "° ", side});
}

// The true bearing, and its side: from south when the satellite lies to the south, from
// north when it lies to the north (south of the equator, mostly).
std::string bearing_line(const InstallationFigures& f) {
    const double azimuth = bearing_kept(f.azimuth);
    const double from_south = half_turn_kept(f.azimuth_from_south, 180.0);
    std::string side;
    // Up to 90 degrees from south the side is told from south, due east and due west included.
    if (std::abs(from_south) <= 90.0) {
        // Comparing with exactly zero works because the value is already rounded to a tenth: 0.04
        // counts as due south.
        if (from_south == 0.0)
            side = "plein sud";
        else
            side = joined({degrees(std::abs(from_south)),
                           from_south > 0 ? "° à l'est du sud" : "° à l'ouest du sud"});
    } else {
        // Beyond 180 the way round through west is the shorter one: 350 gives 360 - 350, so "10.0°
        // à l'ouest du nord".
        const double from_north = azimuth > 180.0 ? 360.0 - azimuth : azimuth;
        // Rounded again because the subtraction can leave a tiny remainder behind the tenth.
        if (tenth(from_north) == 0.0)
            side = "plein nord";
        else
            side = joined({degrees(from_north),
                           azimuth < 180.0 ? "° à l'est du nord" : "° à l'ouest du nord"});
    }
    return joined({"Azimut vrai       : ", degrees(azimuth), "° (", side, ")\n"});
}

std::string compass_lines(const InstallationFigures& f) {
    // Returning here also protects the lines below, which read the declination and the magnetic
    // bearing without testing them.
    if (!f.declination)
        return joined({"Déclinaison       : inconnue (", model_note(), ")\n",
                       "Azimut magnétique : inconnu, faute de déclinaison\n"});
    std::string t = joined({"Déclinaison       : ", degrees(std::abs(*f.declination)),
                            *f.declination < 0 ? "° O (" : "° E (", magnetic_model_name, ")\n",
                            "Azimut magnétique : ", degrees(bearing_kept(*f.magnetic_azimuth)),
                            "° (à la boussole"});
    // Without a known field there is no caution. When the answer is true the field exists, so
    // reading it in the message is valid.
    if (compass_unreliable(f).value_or(false))
        t += joined({", peu fiable : le champ horizontal n'est que de ", whole(*f.horizontal_field),
                     " nT"});
    return t + ")\n";
}

std::string elevation_line(const InstallationFigures& f) {
    std::string t = joined({"Élévation         : ", degrees(f.elevation), "°"});
    // The flag is also set for a satellite slightly above the horizon, hence the second wording
    // for an elevation that is not negative.
    if (f.below_horizon)
        t += f.elevation < 0.0
                 ? " : le satellite est sous l'horizon, il n'est pas visible d'ici"
                 : " : moins d'un degré au-dessus de l'horizon, le satellite n'est pas visible "
                   "d'ici";
    return t + "\n";
}

std::string skew_lines(const InstallationFigures& f) {
    const double skew = half_turn_kept(f.skew, 90.0);
    std::string t = joined({"Inclinaison LNB   : ", degrees(std::abs(skew)), "°"});
    // Tested after rounding, so a skew of 0.04, shown as 0.0, does not ask for a turn.
    if (skew == 0.0) return t + " (aucune)\n";
    // A positive skew turns clockwise seen from behind the dish and the other way seen from in
    // front; both are told, as the same turn looks reversed. A skew of -12.3 is "antihoraire" from
    // behind and "horaire" from in front.
    const bool clockwise = skew > 0;
    return t + joined({"\n  vu de derrière l'antenne, tourner dans le sens ",
                       clockwise ? "horaire" : "antihoraire",
                       "\n  vu de devant l'antenne, tourner dans le sens ",
                       clockwise ? "antihoraire" : "horaire", "\n"});
}

// "le 2026-06-21 à 14:05 UTC", or in a zone "le 2026-06-21 à 16:05 UTC+02:00".
std::string moment_words(double utc_seconds, const MomentZone& zone) {
    // A zone without a name is written as plain UTC; otherwise the offset in force at that moment
    // follows, so two moments in one zone may show different ones.
    const LocalTime t = local_time(utc_seconds, zone);
    return joined({"le ", date_text(t.date), " à ", hours_minutes(t), " UTC",
                   zone.name.empty() ? std::string() : offset_text(t.offset)});
}

// Lines that fit 80 columns: a caution or the nearest dates on a line of their own.
std::string sun_lines(const InstallationFigures& f, const MomentZone& zone) {
    constexpr std::string_view title = "Soleil dans l'axe : ";
    // Size counts bytes, which equals columns only while the title has no accented letter.
    const std::string indent(title.size(), ' ');
    std::string t(title);
    if (f.sun_times.empty()) {
        t += "jamais ce jour-là\n";
        const auto& d = f.sun_dates;
        if (d.before && d.after)
            t += joined({indent, "jours les plus proches : le ", date_text(*d.before), " et le ",
                         date_text(*d.after), "\n"});
        else if (d.before || d.after)
            t += joined({indent, "jour le plus proche : le ",
                         date_text(d.before ? *d.before : *d.after), "\n"});
        return t;
    }
    for (std::size_t i = 0; i < f.sun_times.size(); ++i) {
        const SunMoment& m = f.sun_times[i];
        // The first moment follows the title on its line; later ones are indented to stand under
        // it.
        t += joined({i ? indent : "", moment_words(m.utc_seconds, zone), ", soleil à ",
                     degrees(m.elevation), "°\n"});
        // The strict test is the exact opposite of the one behind sun_shadow_usable, so a sun
        // right at the limit is still usable in every output.
        if (m.elevation > highest_useful_sun)
            t += joined({indent, "(trop haut : l'ombre est trop courte pour servir)\n"});
    }
    return t;
}

std::string screen_line(const ScreenFigures& s) {
    return joined({"Écran de résultats : azimut ", std::to_string(s.azimuth), ", ",
                   s.below_horizon ? "« Le satellite se trouve sous l'horizon!! »"
                                   : joined({"site ", std::to_string(s.elevation)}),
                   "\n"});
}

}  // namespace

std::string shortest(double value) {
    // The shortest digits that read back as the same number, without an exponent (60, not
    // 6e+01): a batch echoes three or four of them a line. The page's C++ library has no
    // to_chars for doubles: there the decimals are tried one by one.
    //
    // Most are typed coordinates with a few decimals: the first count of decimals whose
    // whole number of units divides back to the value exactly is the answer (there the
    // division rounds as reading the digits does, and below a millionth of a degree no two
    // such figures share a double).
    constexpr double scales[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    // Under a million and with at most six decimals, the units stay below about 1e12, which a
    // double and a long long both hold exactly. Not-a-number and infinity fail this test and go on
    // to the general path.
    if (std::abs(value) < 1e6 && value != 0.0) {
        for (int decimals = 0; decimals < 7; ++decimals) {
            const double units = std::round(value * scales[decimals]);
            // For 48.85, no decimals give 49 and one decimal does not give the value back either;
            // two give 4885, and 4885 / 100 is the same double again, so "48.85" is written.
            if (units / scales[decimals] != value) continue;
            return written(
                [&](Text& out) { put_fixed_units(out, static_cast<long long>(units), decimals); });
        }
    }
    // Room for the largest double written without an exponent, which takes 309 digits before the
    // point.
    char text[400];
#if defined(__cpp_lib_to_chars)
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (error != std::errc()) return "0";
    return std::string(text, end);
#else
    for (int decimals = 0; decimals <= 17; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        // Stops at the first count of decimals that reads back as the same value. Infinity and
        // not-a-number stop at once, since more decimals change nothing for them.
        if (!std::isfinite(value) || std::strtod(text, nullptr) == value) break;
    }
    return text;
#endif
}

std::string magnetic_model_dates() {
    // The model's window runs from 1 January to 1 January.
    static_assert(wmm2025_epoch == static_cast<int>(wmm2025_epoch) &&
                  wmm2025_valid_until == static_cast<int>(wmm2025_valid_until));
    // The casts lose nothing because the assertion above holds both ends to whole years; a model
    // starting within a year would stop the build instead of showing a wrong day.
    return joined({date_text({static_cast<int>(wmm2025_epoch), 1, 1}), " au ",
                   date_text({static_cast<int>(wmm2025_valid_until), 1, 1})});
}

std::string csv_cell(std::string_view text) {
    // Plain texts go out as they are. The others are put in quotation marks with inner ones
    // doubled: a"b becomes "a""b".
    if (text.find_first_of(",\"\n\r") == std::string_view::npos) return std::string(text);
    std::string s = "\"";
    for (const char c : text) {
        if (c == '"') s += '"';
        s += c;
    }
    return s + '"';
}

std::string json_string(std::string_view text) {
    return written([&](Text& out) { put_json_string(out, text); });
}

std::string fixed_text(double value, int decimals) {
    return fixed(value, decimals);
}

std::string degrees_text(double degrees) {
    return fixed(degrees, 1);
}

std::string date_text(const CivilDate& d) {
    std::string text;
    // The parts are padded but not checked, so a refused date such as 2026-02-31 can still be
    // quoted in its message.
    append_digits(text, d.year, 4);
    text += '-';
    append_digits(text, d.month, 2);
    text += '-';
    append_digits(text, d.day, 2);
    return text;
}

std::string figures_json(const InstallationFigures& figures, const MomentZone& zone) {
    return written([&](Text& text) {
        JsonWriter writer{text};
        write_figures(writer, figures, zone);
        // Closes the brace that the writer opened with its first key.
        text.put('}');
    });
}

std::string figures_json(const FiguresQuery& query) {
    const FiguresAnswer answer = installation_figures(query);
    // A refused query still gives a valid JSON object, with the message as its only member.
    if (!answer.figures)
        return "{\"error\":" +
               json_string(refusal_message(answer.refusal, refused_value(query, answer.refusal))) +
               "}";
    return figures_json(*answer.figures);
}

std::string figures_csv_header() {
    return written([](Text& text) {
        HeaderWriter writer{text};
        // The values are ignored, and since write_figures makes each call whatever is absent,
        // empty figures still name every column.
        write_figures(writer, InstallationFigures{}, {});
    });
}

std::string figures_csv(const InstallationFigures& figures, const MomentZone& zone) {
    return written([&](Text& text) {
        CsvWriter writer{text};
        write_figures(writer, figures, zone);
    });
}

std::string record_csv_header(std::string_view more) {
    return written([&](Text& text) {
        HeaderWriter writer{text};
        write_input(writer, {});
        write_figures(writer, InstallationFigures{}, {});
        // Put as it stands, so the extra columns must bring their own leading comma, or be empty;
        // the name after it adds its own. The rows' extra cells must match them in number.
        text.put(more);
        writer.name("error");
    });
}

void append_record_json(std::string& out, const Record& record, const MomentZone& zone) {
    // Lives until the function returns and only then hands over its last bytes, so out must not be
    // read or changed in between.
    Text text(out);
    JsonWriter writer{text};
    write_input(writer, record.input);
    // Without figures their keys are left out altogether, whereas within figures an absent value
    // is null.
    if (record.figures) write_figures(writer, *record.figures, zone);
    text.put(record.more);
    if (record.error) {
        writer.key("error");
        // The code goes in unescaped and must be a plain identifier; the message may hold anything
        // typed and goes through json_string.
        text.put(joined({"{\"code\":\"", record.error->code,
                         "\",\"message\":", json_string(record.error->message), "}"}));
    }
    text.put('}');
}

void append_record_csv(std::string& out, const Record& record, const MomentZone& zone) {
    Text text(out);
    CsvWriter writer{text};
    write_input(writer, record.input);
    if (record.figures) {
        write_figures(writer, *record.figures, zone);
        text.put(record.more);
        // Opens the error cell, which stays empty when there are figures.
        text.put(',');
        return;
    }
    // The figures' cells left empty: one comma for each column.
    static const std::size_t columns = [] {
        const std::string header = figures_csv_header();
        return static_cast<std::size_t>(std::count(header.begin(), header.end(), ',')) + 1;
    }();
    text.put(std::string(columns, ','));
    text.put(record.more);
    text.put(',');
    if (record.error) text.put(csv_cell(record.error->message));
}

std::string figures_text(const FiguresQuery& q, const InstallationFigures& f,
                         const MomentZone& zone) {
    std::string t =
        joined({"Lieu de l'antenne : longitude ", coordinate(q.longitude, 'E', 'O'), ", latitude ",
                coordinate(q.latitude, 'N', 'S'), "\n",
                "Satellite         : ", coordinate(q.satellite, 'E', 'O'), " ; date ",
                date_text(q.date), "\n", bearing_line(f), compass_lines(f), elevation_line(f)});
    // Below the horizon there is nothing to aim at, so bracket, skew, distance and sun are left
    // out.
    if (!f.below_horizon) {
        if (f.bracket_elevation)
            t += joined({"Angle du support  : ", degrees(*f.bracket_elevation),
                         "° (antenne offset de ", degrees(f.elevation - *f.bracket_elevation),
                         "°)\n"});
        t += skew_lines(f);
        t += joined({"Distance          : ", whole(f.range_km), " km\n"});
        // sun_lines words an empty list as never on that day, so it must be called only when the
        // moments were asked for.
        if (q.with_sun_times) t += sun_lines(f, zone);
    }
    if (f.screen) t += screen_line(*f.screen);
    return t;
}

std::string refusal_message(FiguresRefusal refusal, std::string_view typed) {
    // Each case brings its whole wording because the French agreement changes with the noun. The
    // typed text is inserted as given, so any cutting or cleaning, such as echoed does, has to
    // happen before.
    std::string_view what, why;
    switch (refusal) {
        case FiguresRefusal::latitude:
            what = "latitude ";
            why = " hors limites : elle est comprise entre -90 et 90 degrés";
            break;
        case FiguresRefusal::longitude:
            what = "longitude ";
            why =
                " hors limites : elle est comprise entre -180 et 180 degrés (ou entre 0 et "
                "360 vers l'est)";
            break;
        case FiguresRefusal::satellite:
            what = "position orbitale ";
            why =
                " hors limites : elle est comprise entre -180 et 180 degrés (ou entre 0 et "
                "360 vers l'est)";
            break;
        case FiguresRefusal::offset:
            what = "angle d'offset ";
            why =
                " hors limites : il est compris entre 0 et 45 degrés (0 pour une antenne à "
                "foyer centré)";
            break;
        case FiguresRefusal::date:
            what = "date ";
            why = " : ce jour n'existe pas";
            break;
    }
    return joined({what, "« ", typed, " »", why});
}

std::string_view refusal_code(FiguresRefusal refusal) {
    // The code says position where the enumerator says satellite, matching the key under which
    // write_input writes that value.
    switch (refusal) {
        case FiguresRefusal::latitude:
            return "latitude_out_of_range";
        case FiguresRefusal::longitude:
            return "longitude_out_of_range";
        case FiguresRefusal::satellite:
            return "position_out_of_range";
        case FiguresRefusal::offset:
            return "offset_out_of_range";
        case FiguresRefusal::date:
            break;
    }
    return "no_such_day";
}

}  // namespace orbical
