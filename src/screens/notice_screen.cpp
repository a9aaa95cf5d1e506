#include "screens/notice_screen.h"

#include "console/cp437.h"
#include "screens/banner.h"
#include "screens/row_text.h"

namespace orbical {

// Every text row stays within 77 characters, so none of them wraps.
void show_notice(ProgramState& state) {
    TextConsole& console = state.console;
    show_plain_header(console);
    console.write_line("     ATTENTION");
    console.write_line(
        "  Ce programme est une oeuvre protégée : il reste la propriété de son auteur."_cp);
    console.write_line(" ");
    console.write_line(
        "  Il ne peut être utilisé qu'à des fins strictement privées, en dehors de"_cp);
    console.write_line("  tout cadre commercial ou associatif."_cp);
    console.write_line(" ");
    console.write_line("  Il ne peut être modifié sans l'accord écrit de son auteur."_cp);
    console.write_line(" ");
    console.write_line("  Il ne peut en aucun cas être vendu."_cp);
    console.write_line(" ");
    console.write_line(
        "  Il ne peut pas être inclus dans une collection de programmes du domaine"_cp);
    console.write_line(
        "  public, et sa diffusion ne peut donner lieu à aucune somme ni à aucun frais"_cp);
    console.write_line("  de copie ou d'envoi."_cp);
    console.write_line(at_column(54, "appuyer sur une touche ."_cp));
    draw_credit_box(console);
    wait_key(state);
    console.set_colour(7, 1);
    console.set_cursor_shape(true, 0, 13);
}

}  // namespace orbical
