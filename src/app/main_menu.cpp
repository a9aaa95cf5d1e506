#include "app/main_menu.h"

#include "console/cp437.h"
#include "console/text_ops.h"
#include "screens/banner.h"
#include "screens/row_text.h"

namespace orbical {

namespace {

void draw_menu_items(TextConsole& console) {
    console.write_line(at_column(27, "M E N U    P R I N C I P A L"_cp));
    console.write_line(at_column(27, repeat_char(28, "═"_cp)));
    console.write_line(" ");
    console.write_line(at_column(18, "( E ) xplications des calculs"_cp));
    console.write_line(" ");
    console.write_line(at_column(18, "( C ) alculs de pointage d'antenne"_cp));
    console.write_line(" ");
    console.write_line(at_column(18, "( L ) iste des satellites disponibles"_cp));
    console.write_line(" ");
    console.write_line(at_column(18, "( A ) uteurs de ce programme"_cp));
    console.write_line(" ");
    console.write_line(at_column(27, "( Q ) uitter et revenir à MS DOS"_cp));
    console.write_line(" ");
}

}  // namespace

MenuAnswer show_main_menu(ProgramState& state) {
    TextConsole& console = state.console;
    show_plain_header(console);
    draw_menu_items(console);
    for (;;) {
        // A refused key rewrites only the prompt and the credit box, rows 19-22.
        console.write_line(at_column(54, "Votre choix ."_cp));
        draw_credit_box(console);
        console.move_cursor(19, 66);  // on the prompt's full stop; the cursor stays hidden
        const Key last_key = wait_key(state);
        if (!last_key.extended()) {
            std::string menu_key(1, static_cast<char>(last_key.code));
            const int found = find_text(menu_keys, menu_key);
            // Two positions per item: a capital and a small letter do the same.
            if (found > 0) return {static_cast<MenuChoice>((found - 1) / 2), std::move(menu_key)};
        }
        console.beep();
        console.move_cursor(19, 1);
    }
}

}  // namespace orbical
