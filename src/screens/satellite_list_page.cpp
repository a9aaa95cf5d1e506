/*
 * Reuses the drawn satellite list as a page for reading and blanks its last row, so the list must
 * be drawn before that.
 */
#include "screens/satellite_list_page.h"

#include "console/colours.h"
#include "console/cp437.h"
#include "console/text_ops.h"
#include "screens/banner.h"
#include "screens/satellite_list_screen.h"

namespace orbical {

void show_satellite_list_page(ProgramState& state) {
    TextConsole& console = state.console;
    show_plain_header(console);
    draw_satellite_list(console);
    // Choice 13 belongs to the satellite selection of the pointing sequence, not to this page.
    console.move_cursor(other_satellite_row, 1);
    // 79 blanks stop short of column 80, so no wrap is pending at the line end.
    console.write_line(blanks(79));
    console.move_cursor(5, 24);
    console.write_line(" Liste des Satellites répertoriés"_cp);
    // Row 23: 10 + 12 satellites + 1.
    console.move_cursor(other_satellite_row + 1, 10);
    console.write_text("Appuyez sur une touche pour revenir au Menu principal "_cp);
    wait_key(state);
    console.set_colour(colour::light_grey, colour::blue);
    console.set_cursor_shape(true, cursor::full_block);
}

}  // namespace orbical
