#include "screens/satellite_list_screen.h"

#include "console/colours.h"
#include "console/cp437.h"
#include "figures/builtin_satellites.h"
#include "screens/row_text.h"

namespace orbical {

// The headings stand above the columns of the satellite rows.
void draw_satellite_list(TextConsole& console) {
    console.set_colour(colour::light_grey, colour::blue);
    console.move_cursor(7, 1);
    console.set_cursor_shape(false);
    console.write_line();
    write_row(console, 9, "Satellite           Pays d'origine         Position sur l'orbite"_cp);
    console.write_line();
    for (const BuiltinSatellite& satellite : builtin_satellites)
        write_row(console, satellite_list_column, utf8_to_cp437(satellite_row(satellite)));
    console.write_text(
        at_column(satellite_list_column,
                  utf8_to_cp437(numbered_row(other_satellite_number, "Autre satellite"))));
    console.set_cursor_shape(true, cursor::full_block);
}

}  // namespace orbical
