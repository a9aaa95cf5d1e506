#include "screens/closing_screen.h"

#include "console/cp437.h"
#include "screens/banner.h"

namespace orbical {

void show_closing_screen(TextConsole& console) {
    show_plain_header(console);
    console.write_line(" ");
    console.write_line("    Fin du Programme  ORBICAL");
    console.write_line(" ");
    console.write_line(" ");
    draw_credit_box(console);
    console.set_cursor_shape(true, 0, 13);
}

}  // namespace orbical
