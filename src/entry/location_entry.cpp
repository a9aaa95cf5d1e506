/*
 * Draws the antenna site form, has its four parts edited over the dots, then asks the action bar.
 * The texts stay in ProgramState, neither converted nor checked here, so a further run starts from
 * what was last typed.
 */
#include "entry/location_entry.h"

#include <array>

#include "console/cp437.h"
#include "console/text_ops.h"
#include "entry/action_bar.h"
#include "entry/field_parts.h"
#include "screens/banner.h"
#include "screens/row_text.h"

namespace orbical {

namespace {

// Tied to the drawn dots: 54 characters from column 6 put the first dot in column 60, the comma in
// 64 and the decimals in 65.
constexpr std::array<FieldPart, 4> location_parts{{
    {11, 60, 4, &ProgramState::longitude_int_text},
    {11, 65, 2, &ProgramState::longitude_dec_text},
    {14, 60, 4, &ProgramState::latitude_int_text},
    {14, 65, 2, &ProgramState::latitude_dec_text},
}};

void draw_location_screen(TextConsole& console) {
    draw_banner(console);
    // Longitude is the seventh row written and must land on row 11, so the cursor has to start on
    // row 5.
    write_rows(console,
               {
                   {26, "Calculs de Pointage d'antenne"_cp},
                   {26, repeat_char(29, "═"_cp)},
                   {1, " "},
                   {6, "Situation Géographique de l'Antenne"_cp},
                   {6, repeat_char(35, "═"_cp)},
                   {1, " "},
                   {6, "Longitude de la position de réception --------------- ....,..  degrés"_cp},
                   {1, " "},
                   {1, " "},
                   {6, "Latitude de la position de réception ---------------- ....,..  degrés"_cp},
                   {1, " "},
                   {1, " "},
                   {1, " "},
                   {4, "Fournir les valeurs en degrés"_cp},
                   {1, " "},
                   {5, "Pour mémoire, la position de NANCY est :   6  degrés de longitude Est"_cp},
                   {48, "48 degrés de latitude Nord"_cp},
                   {1, " "},
               });
}

}  // namespace

Action enter_location(ProgramState& state) {
    draw_location_screen(state.console);
    edit_field_parts(state, location_parts);
    return ask_action(state);
}

std::span<const FieldPart> location_field_parts() {
    // The array has static storage, so the span stays valid.
    return location_parts;
}

}  // namespace orbical
