/*
 * Writes two lists of today's satellites: the whole table, or those visible from a site with their
 * pointing angles. Both build one string by format, put the table's date in each form, and keep
 * the order they are given, without sorting. The text forms line up their columns with two helpers
 * that measure differently, one in characters and one in bytes, so which one gets a degree sign
 * matters.
 */
#include "cli/today_listing.h"

#include "cli/figures_report.h"
#include "cli/joined_text.h"
#include "cli/last_degrees_report.h"
#include "cli/satellite_choice.h"
#include "figures/visible_satellites.h"

namespace orbical {

namespace {

// A text padded with blanks to a width in characters (the texts are UTF-8).
std::string padded(std::string text, std::size_t width) {
    // UTF-8 continuation bytes have 10 as their top two bits and are skipped, so "°", two bytes
    // long, counts as one character.
    std::size_t characters = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    if (characters < width) text.append(width - characters, ' ');
    return text;
}

// Width is in bytes here. A text holding one "°" comes out one character narrower than asked, and
// the column still lines up as long as each of its texts holds the same number of such signs.
std::string right_aligned(const std::string& text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

}  // namespace

std::string today_listing(FiguresFormat format) {
    std::string out;
    switch (format) {
        case FiguresFormat::text:
            out = joined({"Satellites d'aujourd'hui, table du ", today_satellites_date,
                          ", d'ouest en est :\n"});
            // The heading promises west to east, which rests on the table's own order. With width
            // 9, "19.2° E" is 8 bytes and gets one blank, "5.0° O" is 7 and gets two: both fill 8
            // characters.
            for (const TodaySatellite& s : today_satellites()) {
                out += joined({right_aligned(position_text(s.position), 9), "  ", s.name, " (",
                               s.operator_name, " ; ", s.region, ")\n"});
                if (!s.known_for.empty()) out += joined({"           ", s.known_for, "\n"});
            }
            return out;
        case FiguresFormat::json:
            out = joined(
                {"{\"table_date\":", json_string(today_satellites_date), ",\"satellites\":["});
            // The first satellite is known by its address, so the loop must go by reference over
            // the table itself; a copy would put a comma before the first object.
            for (const TodaySatellite& s : today_satellites())
                out +=
                    joined({&s == today_satellites().data() ? "" : ",", today_satellite_json(&s)});
            return out + "]}\n";
        case FiguresFormat::csv:
            out = "table_date,position,name,note,operator,region,known_for,sources\n";
            // Cells follow the header's order. The texts go through csv_cell, the date and the
            // position are written as they are.
            for (const TodaySatellite& s : today_satellites())
                out += joined({today_satellites_date, ",", degrees_text(s.position), ",",
                               csv_cell(s.name), ",", csv_cell(s.note), ",",
                               csv_cell(s.operator_name), ",", csv_cell(s.region), ",",
                               csv_cell(s.known_for), ",", csv_cell(s.sources), "\n"});
            return out;
    }
    return out;
}

std::string visible_listing(double latitude, double longitude, FiguresFormat format) {
    // An empty result is an ordinary answer: the text then says "aucun", JSON has an empty array
    // and CSV only its header.
    const std::vector<VisibleSatellite> visible = visible_satellites(latitude, longitude);
    std::string out;
    switch (format) {
        case FiguresFormat::text:
            out = joined({"Satellites d'aujourd'hui au-dessus de l'horizon, table du ",
                          today_satellites_date, ", par azimut :\n",
                          " Azimut  Élévation  Inclinaison LNB  Position  Satellite\n"});
            // The elevation and the LNB's tilt are right-aligned before their degree sign is
            // added, while bytes and characters still agree. "34.5" in 8 gets four blanks, the
            // sign makes 9 characters, and padded adds two to reach 11.
            for (const VisibleSatellite& v : visible)
                out += joined(
                    {right_aligned(degrees_text(v.geometry.azimuth) + "°", 7), "  ",
                     padded(right_aligned(degrees_text(v.geometry.elevation), 8) + "°", 11),
                     padded(right_aligned(degrees_text(v.geometry.skew), 14) + "°", 17),
                     padded(position_text(v.satellite->position), 10), v.satellite->name, "\n"});
            if (visible.empty()) out += "  aucun\n";
            return out;
        case FiguresFormat::json:
            out = joined(
                {"{\"table_date\":", json_string(today_satellites_date), ",\"satellites\":["});
            // Goes by index because the comma depends on the place in the list: none before the
            // first.
            for (std::size_t i = 0; i < visible.size(); ++i) {
                const VisibleSatellite& v = visible[i];
                out += joined({i ? "," : "", "{\"position\":", degrees_text(v.satellite->position),
                               ",\"name\":", json_string(v.satellite->name),
                               ",\"azimuth\":", degrees_text(v.geometry.azimuth),
                               ",\"elevation\":", degrees_text(v.geometry.elevation),
                               ",\"skew\":", degrees_text(v.geometry.skew), "}"});
            }
            return out + "]}\n";
        case FiguresFormat::csv:
            out = "table_date,position,name,azimuth,elevation,skew\n";
            for (const VisibleSatellite& v : visible)
                out += joined({today_satellites_date, ",", degrees_text(v.satellite->position), ",",
                               csv_cell(v.satellite->name), ",", degrees_text(v.geometry.azimuth),
                               ",", degrees_text(v.geometry.elevation), ",",
                               degrees_text(v.geometry.skew), "\n"});
            return out;
    }
    return out;
}

}  // namespace orbical
