/*
 * Shows the computed bearing and elevation under the site they hold for. The parts are written
 * from top to bottom, starting where the cursor was left, so the order of the calls is the layout;
 * only the closing prompt has a fixed place. The angles are computed once and passed to both the
 * azimuth and the elevation rows. The site and orbital position must already be in the state,
 * which is only read for them.
 */
#include "screens/results_screen.h"

#include "console/colours.h"
#include "console/cp437.h"
#include "console/text_ops.h"
#include "figures/look_angles.h"
#include "screens/banner.h"
#include "screens/row_text.h"

namespace orbical {

namespace {

void write_box(TextConsole& console) {
    // 61 characters from column 10 end in column 70, right before the corners at 71.
    const std::string rule = repeat_char(61, "═"_cp);
    write_rows(console,
               {
                   {1, row_text({{9, "╔"_cp}, {10, rule}, {71, "╗"_cp}})},
                   {1, row_text({{9, "║"_cp},
                                 {16, "Voici donc la position en orbite et la latitude"_cp},
                                 {71, "║"_cp}})},
                   {1, row_text({{9, "║"_cp},
                                 {18, "à l'ouest de GREENWICH comme chiffre négatif"_cp},
                                 {71, "║"_cp}})},
                   {1, row_text({{9, "╚"_cp}, {10, rule}, {71, "╝"_cp}})},
               });
}

void write_site(ProgramState& state) {
    TextConsole& console = state.console;
    write_rows(console, {{1, ""},
                         {21, "Coordonnées Géographiqyes de l'Antenne"_cp},
                         {1, row_text({{52, "Radians"_cp}, {62, "Degrés"_cp}})}});
    // The values fill the fields in order, radians first, to match the headings at columns 52 and
    // 62.
    console.write_formatted(
        "          Longitude de la position de réception --- #.###    ###.##"_cp,
        {double{state.site_longitude}, double{state.site_longitude_deg}}, true);
    console.write_formatted(
        "          Latitude de la position de réception ---- #.###    ###.##"_cp,
        {double{state.site_latitude}, double{state.site_latitude_deg}}, true);
}

void write_azimuth(TextConsole& console, const LookAngles& angles) {
    console.write_text("      Azimut = ");
    console.write_number(angles.azimuth);
    console.write_text(" degrés"_cp);
    // Due south there is no offset to tell, so the line ends here; the other two cases go on with
    // the offset and its side.
    if (angles.side == SouthSide::due_south) {
        console.write_line(" pile au sud.");
        return;
    }
    console.write_text(" soit ");
    console.write_number(angles.offset_from_south);
    console.write_text(" degrés "_cp);
    if (angles.side == SouthSide::east_of_south)
        console.write_line("à l'est du sud."_cp);
    else
        console.write_line("à l'ouest du sud."_cp);
}

void write_elevation(TextConsole& console, const LookAngles& angles) {
    // Below the horizon no elevation figure is shown; the message starts in column 7, where "Site"
    // would.
    if (angles.below_horizon) {
        write_row(console, 7, "Le satellite se trouve sous l'horizon!!");
        return;
    }
    console.write_text("      Site   = ");
    console.write_number(angles.shown_elevation);
    console.write_line(" degrés (pour antenne parabolique à focale primaire)."_cp);
}

}  // namespace

void show_results(ProgramState& state) {
    TextConsole& console = state.console;
    draw_banner(console);
    // The banner leaves a pending wrap, so this line end only brings the output to row 5.
    console.write_line();
    write_box(console);
    write_site(state);
    write_rows(console, {{1, ""}, {1, ""}, {28, "Orientation de l'Antenne"_cp}, {1, ""}});
    // All three are floats in radians, latitude before longitude: the compiler would not notice a
    // swap.
    const LookAngles angles =
        compute_look_angles(state.site_latitude, state.site_longitude, state.orbit_position);
    write_azimuth(console, angles);
    console.write_line();
    write_elevation(console, angles);
    // An absolute position keeps the prompt in row 23 whatever the rows above wrote.
    console.move_cursor(23, 18);
    console.write_text("Appuyez sur une touche pour revenir au Menu principal ");
    wait_key(state);
    console.set_colour(colour::light_grey, colour::blue);
}

}  // namespace orbical
