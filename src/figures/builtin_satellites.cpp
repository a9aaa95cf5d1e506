#include "figures/builtin_satellites.h"

#include <algorithm>
#include <cmath>

namespace orbical {

namespace {

constexpr int name_column = 10;
constexpr int position_column = 55;
constexpr int degrees_column = 61;
constexpr int side_column = 68;

// Characters, not bytes: a country may hold "è".
constexpr int characters(std::string_view utf8) {
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Every name ends before the blank in front of its countries, and every parenthesis closes
// before the positions' column and its blank.
static_assert(std::all_of(builtin_satellites.begin(), builtin_satellites.end(),
                          [](const BuiltinSatellite& s) {
                              return name_column + characters(s.name) < s.countries_column &&
                                     s.countries_column + characters(s.countries) + 2 <
                                         position_column;
                          }));

// The row with blanks up to the column (counted from the list's first), then the text.
void place(std::string& row, int column, std::string_view text) {
    const int blanks = column - satellite_list_column - characters(row);
    row.append(static_cast<std::size_t>(std::max(blanks, 0)), ' ');
    row += text;
}

// "+19.2", "-1": the list writes each position signed, to the tenth, without a trailing ".0".
std::string position_text(float position) {
    const long tenths = std::lround(std::fabs(double{position}) * 10.0);
    std::string text(1, position < 0.0f ? '-' : '+');
    text += std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text += '.';
        text += std::to_string(tenths % 10);
    }
    return text;
}

}  // namespace

std::string numbered_row(int number, std::string_view text) {
    std::string row = std::to_string(number);
    place(row, satellite_list_column + 3, "=");
    place(row, name_column, text);
    return row;
}

std::string satellite_row(const BuiltinSatellite& satellite) {
    std::string row = numbered_row(satellite.number, satellite.name);
    place(row, satellite.countries_column, "(");
    row += satellite.countries;
    row += ')';
    place(row, position_column, position_text(satellite.position));
    place(row, degrees_column, std::fabs(satellite.position) < 2.0f ? "degré" : "degrés");
    place(row, side_column, satellite.position < 0.0f ? "OUEST" : "EST");
    return row;
}

}  // namespace orbical
