/*
 * Shows a fixed page of the pointing formulas and waits for a key. The text is literal and nothing
 * is computed, so a change to compute_look_angles or its constants has to be repeated here by
 * hand.
 */
#include "screens/explanations_screen.h"

#include "console/colours.h"
#include "console/cp437.h"
#include "console/text_ops.h"
#include "screens/row_text.h"

namespace orbical {

// The 0.151 in the text is earth_radius / (earth_radius + orbit_altitude) = 6371 / 42193. The page
// counts ß from south, positive to the east, while the results screen shows a compass bearing with
// south at 180: a ß of 30 is an azimuth of 150.
void show_explanations(ProgramState& state) {
    TextConsole& console = state.console;
    // The same opening steps as draw_banner, without the banner's rows: the text alone takes 23.
    console.set_colour(colour::light_grey, colour::blue);
    console.clear_screen();
    console.set_cursor_shape(false);
    // The rules are 79 long: column 80 stays blank and no row is skipped.
    write_rows(console,
               {
                   {1, repeat_char(79, "▀"_cp)},
                   {6, "Calcul de l'azimut et du site pour les satellites géostationnaires"_cp},
                   {1, repeat_char(79, "─"_cp)},
                   {1, ""},
                   {9, "Formules de calcul dans la revue DREVLAN janvier 91 page 43 à 46"_cp},
                   {1, ""},
                   {6, "ß = - arctan ( tan(LO-PO) / sin LA )"_cp},
                   {6, "ß est l'Azimut (s'il est positif, tourner l'antenne vers l'Est)"_cp},
                   {21, "(s'il est négatif, tourner l'antenne vers l'Ouest)"_cp},
                   {6, "α = arctan ( SUP / √INF )    avec "_cp},
                   {15, "SUP = cos(LA)*cos(LO-PO) - 0.151"_cp},
                   {15, "INF = 1 - cos(LA)*cos(LA)*cos(LO-PO)*cos(LO-PO)"_cp},
                   {6, "α est le Site "_cp},
                   {5, "LO est la Longitude du lieu de réception"_cp},
                   {5, "LA est la Latitude du lieu de réception  "_cp},
                   {5, "PO est la position du Satellite sur l'orbite géostationnaire"_cp},
                   {5, "0.151 est le rapport entre le rayon de la terre et la distance entre"_cp},
                   {14, "le satellite et le centre de la terre."_cp},
                   {2, "remarque:"_cp},
                   {3, "- Les valeurs des angles se réfèrent à une valeur de 0° pour le Sud."_cp},
                   {3, "- Sur une Boussole, le Sud est, en règle générale, représenté par"_cp},
                   {3, "l'indication 180°.  Dans ces conditions, l'Est correspond à une valeur"_cp},
                   {1, row_text({{3, "de +90° et l'Ouest à -90°."_cp},
                                 {53, "appuyer sur une touche ."_cp}})},
               });
    // The prompt is already part of the last row drawn, so nothing is written before the wait.
    wait_key(state);
}

}  // namespace orbical
