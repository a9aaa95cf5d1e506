/*
 * Builds the page from top to bottom: the header, the text rows from wherever that leaves the
 * cursor, then the credit box. The key that ends the wait is dropped, so the caller learns nothing
 * from it.
 */
#include "screens/notice_screen.h"

#include "console/colours.h"
#include "console/cp437.h"
#include "screens/banner.h"
#include "screens/row_text.h"

namespace orbical {

// Every text row stays within 77 characters, so none of them wraps.
void show_notice(ProgramState& state) {
    TextConsole& console = state.console;
    show_plain_header(console);
    // The rows follow one another without cursor moves, so adding or removing one shifts all those
    // after it.
    write_rows(
        console,
        {
            {6, "ATTENTION"},
            {3, "Ce programme est une oeuvre protégée : il reste la propriété de son auteur."_cp},
            {1, " "},
            {3, "Il ne peut être utilisé qu'à des fins strictement privées, en dehors de"_cp},
            {3, "tout cadre commercial ou associatif."_cp},
            {1, " "},
            {3, "Il ne peut être modifié sans l'accord écrit de son auteur."_cp},
            {1, " "},
            {3, "Il ne peut en aucun cas être vendu."_cp},
            {1, " "},
            {3, "Il ne peut pas être inclus dans une collection de programmes du domaine"_cp},
            {3, "public, et sa diffusion ne peut donner lieu à aucune somme ni à aucun frais"_cp},
            {3, "de copie ou d'envoi."_cp},
            {54, "appuyer sur une touche ."_cp},
        });
    draw_credit_box(console);
    wait_key(state);
    // Comes after the wait, so these settings apply to what follows the notice, not to the notice
    // itself.
    console.set_colour(colour::light_grey, colour::blue);
    console.set_cursor_shape(true, cursor::full_block);
}

}  // namespace orbical
