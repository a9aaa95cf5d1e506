/*
 * Draws the table downwards from row 7 with the cursor hidden, each line end leading to the next
 * row: headings in row 8, satellites in rows 10-21, choice 13 in row 22.
 */
#include "screens/satellite_list_screen.h"

#include "console/colours.h"
#include "console/cp437.h"
#include "screens/row_text.h"
#include "screens/satellite_list.h"

namespace orbical {

// The headings stand above the columns of the satellite rows.
void draw_satellite_list(TextConsole& console) {
    console.set_colour(colour::light_grey, colour::blue);
    console.move_cursor(7, 1);
    console.set_cursor_shape(false);
    console.write_line();
    write_row(console, 9, "Satellite           Pays d'origine         Position sur l'orbite"_cp);
    console.write_line();
    for (const ListedSatellite& satellite : satellite_list) write_row(console, 5, satellite.row);
    // No line end here, unlike the rows above, because the cursor has to stay in row 22.
    console.write_text(at_column(5, "13 = Autre satellite"_cp));
    console.set_cursor_shape(true, cursor::full_block);
}

}  // namespace orbical
