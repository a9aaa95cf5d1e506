#include "screens/satellite_list_screen.h"

#include "console/cp437.h"

namespace orbical {

// Each row's columns line up under the headings: number in 5-6, "=" in 8, name from 10,
// countries in parentheses before 54, position from 55, "degrés" from 61, side from 68.
// The positions must agree with the satellite table.
void draw_satellite_list(TextConsole& console) {
    console.set_colour(7, 1);
    console.move_cursor(7, 1);
    console.set_cursor_shape(false);
    console.write_line();
    console.write_line(
        "        Satellite           Pays d'origine         Position sur l'orbite"_cp);
    console.write_line();
    console.write_line("    1  = Intelsat 5A F15     (Allemagne/USA)          +60   degrés EST"_cp);
    console.write_line("    2  = DFS 1          (Allemagne/France/Suisse)     +23.5 degrés EST"_cp);
    console.write_line("    3  = ASTRA           (Luxembourg/Angleterre)      +19.2 degrés EST"_cp);
    console.write_line("    4  = Eutelsat 1 F1         (Norvège)              +16   degrés EST"_cp);
    console.write_line("    5  = Eutelsat 2 F1   (France/Royaume Uni/..)      +13   degrés EST"_cp);
    console.write_line("    6  = Eutelsat 1 F5    (Allemagne/Italie/..)       +10   degrés EST"_cp);
    console.write_line(
        "    7  = Intelsat 5 F12      (Norvège/Suède)          -1    degré  OUEST"_cp);
    console.write_line(
        "    8  = Telecom 1c-F3r      (France/Italie)          -5    degrés OUEST"_cp);
    console.write_line(
        "    9  = TDF 1/2                (France)              -19   degrés OUEST"_cp);
    console.write_line(
        "    10 = TV-SAT 2       (Allemagne/Autriche/Suisse)   -19   degrés OUEST"_cp);
    console.write_line(
        "    11 = Intelsat 5A F11    (Royaume Uni/USA)         -27.5 degrés OUEST"_cp);
    console.write_line(
        "    12 = Marco Polo 1         (Royaume Uni)           -31   degrés OUEST"_cp);
    console.write_text("    13 = Autre satellite"_cp);
    console.set_cursor_shape(true, 0, 13);
}

}  // namespace orbical
