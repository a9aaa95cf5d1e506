#include "screens/satellite_list_screen.h"

#include <string>
#include <vector>

#include "console/colours.h"
#include "console/cp437.h"
#include "figures/builtin_satellites.h"
#include "screens/row_text.h"

namespace orbical {

namespace {

// The rows in the code page's codes, made once, since the list does not change: each drawing
// of the list would otherwise lay them out and convert them again.
struct ListRows {
    std::vector<std::string> satellites;
    std::string other;
};

const ListRows& list_rows() {
    static const ListRows rows = [] {
        ListRows made;
        made.satellites.reserve(builtin_satellites.size());
        for (const BuiltinSatellite& satellite : builtin_satellites)
            made.satellites.push_back(utf8_to_cp437(satellite_row(satellite)));
        made.other =
            at_column(satellite_list_column,
                      utf8_to_cp437(numbered_row(other_satellite_number, "Autre satellite")));
        return made;
    }();
    return rows;
}

}  // namespace

// The headings stand above the columns of the satellite rows.
void draw_satellite_list(TextConsole& console) {
    console.set_colour(colour::light_grey, colour::blue);
    console.move_cursor(7, 1);
    console.set_cursor_shape(false);
    console.write_line();
    write_row(console, 9, "Satellite           Pays d'origine         Position sur l'orbite"_cp);
    console.write_line();
    const ListRows& rows = list_rows();
    for (const std::string& row : rows.satellites) write_row(console, satellite_list_column, row);
    console.write_text(rows.other);
    console.set_cursor_shape(true, cursor::full_block);
}

}  // namespace orbical
