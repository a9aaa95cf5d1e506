/*
 * Shows a fixed explanation with no fields of its own, so the action bar is the only input. The
 * answer is held while the cursor shape is set, then returned to the caller unchanged.
 */
#include "entry/procedure_screen.h"

#include "console/cp437.h"
#include "console/text_ops.h"
#include "entry/action_bar.h"
#include "screens/banner.h"
#include "screens/row_text.h"

namespace orbical {

namespace {

// Rows 5-7 repeat the pointing sub-header, without showing the cursor.
void draw_procedure_screen(TextConsole& console) {
    draw_banner(console);
    // Wrapped lines are indented to stand under the words of their item, not its number: "1 - "
    // starts at column 6, so its second line starts at 10; "a - " starts at 9 and goes on at 13.
    write_rows(console,
               {
                   {27, "Calculs du Pointage d'Antenne"_cp},
                   {27, repeat_char(29, "═"_cp)},
                   {1, " "},
                   {3, "L'opération se déroule en deux temps"_cp},
                   {1, " "},
                   {6, "1 - on saisie la position (latitude et longitude) du lieu où l'antenne"_cp},
                   {10, "va être implantée."_cp},
                   {1, " "},
                   {6, "2 - on donne une liste de satellites à pointer"_cp},
                   {11, "---- A ce niveau deux cas ----"_cp},
                   {1, " "},
                   {9, "a - le satellite à pointer existe dans la liste; on saisie alors"_cp},
                   {13, "son numéro d'ordre dans cette liste et le calcul s'effectue."_cp},
                   {1, " "},
                   {9, "b - le satellite à pointer n'existe pas dans la liste; on saisie"_cp},
                   {13, "alors ses coordonnées de position."_cp},
                   {1, " "},
                   {1, " "},
               });
}

}  // namespace

Action show_procedure(ProgramState& state) {
    draw_procedure_screen(state.console);
    const Action choice = ask_action(state);
    // Set after the action bar has answered and whatever the answer was, so that every way out of
    // this screen leaves the same cursor for the next one.
    state.console.set_cursor_shape(true, cursor::full_block);
    return choice;
}

}  // namespace orbical
