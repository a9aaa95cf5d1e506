#include "app/main_menu.h"

#include <optional>

#include "console/cp437.h"
#include "console/frame.h"
#include "console/text_ops.h"
#include "screens/banner.h"
#include "screens/row_text.h"

namespace orbical {

namespace {

// Under the head and the title, the items stand from row 9, each with a blank row below; the
// prompt follows the last one (row 19).
constexpr int prompt_row = 9 + 2 * static_cast<int>(menu_items.size());
// The credit box's three rows follow the prompt.
static_assert(prompt_row + 3 <= screen_rows, "the menu is longer than the screen");

void draw_menu_items(TextConsole& console) {
    write_rows(console,
               {{27, "M E N U    P R I N C I P A L"_cp}, {27, repeat_char(28, "═"_cp)}, {1, " "}});
    for (const ChoiceRow<MenuChoice>& item : menu_items)
        write_rows(console, {{item.column, item.text}, {1, " "}});
}

}  // namespace

MenuAnswer show_main_menu(ProgramState& state) {
    TextConsole& console = state.console;
    show_plain_header(console);
    draw_menu_items(console);
    for (;;) {
        // A refused key rewrites only the prompt and the credit box below it, rows 19-22.
        write_row(console, 54, "Votre choix ."_cp);
        draw_credit_box(console);
        console.move_cursor(prompt_row, 66);  // on the prompt's full stop; the cursor stays hidden
        const Key last_key = wait_key(state);
        if (const std::optional<MenuChoice> choice = choice_for(menu_items, last_key))
            return {*choice, std::string(1, static_cast<char>(last_key.code))};
        console.beep();
        console.move_cursor(prompt_row, 1);
    }
}

}  // namespace orbical
