/*
 * Draws the farewell text between the plain header and the credit box.
 */
#include "screens/closing_screen.h"

#include "console/cp437.h"
#include "screens/banner.h"
#include "screens/row_text.h"

namespace orbical {

void show_closing_screen(TextConsole& console) {
    show_plain_header(console);
    write_rows(console, {{1, " "}, {5, "Fin du Programme  ORBICAL"}, {1, " "}, {1, " "}});
    draw_credit_box(console);
    // draw_banner hid the cursor; this shows it again.
    console.set_cursor_shape(true, cursor::full_block);
}

}  // namespace orbical
