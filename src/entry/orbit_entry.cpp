/*
 * Draws the orbital position form, has its two parts edited in place, then asks the action bar.
 * The number is made from the two kept texts by the caller, which opens the screen again if it is
 * not finite.
 */
#include "entry/orbit_entry.h"

#include <array>

#include "console/cp437.h"
#include "console/text_ops.h"
#include "entry/action_bar.h"
#include "entry/field_parts.h"
#include "screens/banner.h"
#include "screens/row_text.h"

namespace orbical {

namespace {

// With two parts, Shift+Tab from either one leads back to the integer part.
constexpr std::array<FieldPart, 2> orbit_parts{{
    {10, 39, 3, &ProgramState::orbit_int_text},
    {10, 43, 2, &ProgramState::orbit_dec_text},
}};

void draw_orbit_screen(TextConsole& console) {
    show_plain_header(console);
    // The fifth row must land on row 10, so writing starts on row 6; 33 characters from column 6
    // put the first dot in column 39, where orbit_parts expects it.
    write_rows(console,
               {
                   {11, "Saisie des coordonnées Orbitales du Satellite non répertorié"_cp},
                   {11, repeat_char(60, "═"_cp)},
                   {1, " "},
                   {1, " "},
                   {6, "Valeur de la position orbitale   ...,..   degrés"_cp},
                   {1, " "},
                   {1, " "},
                   {1, " "},
                   {8, "On rappelle que la valeur est POSITIVE si le satellite est à l'Est"_cp},
                   {7, "du méridien de GREENWICH et qu'elle est NEGATIVE s'il est à l'Ouest."_cp},
                   {1, " "},
                   {1, " "},
                   {1, " "},
                   {1, " "},
               });
    draw_credit_box(console);
}

}  // namespace

Action enter_orbit_position(ProgramState& state) {
    draw_orbit_screen(state.console);
    edit_field_parts(state, orbit_parts);
    // Correction is returned like the other answers; run_until_answered then runs this function
    // again.
    return ask_action(state);
}

std::span<const FieldPart> orbit_field_parts() {
    return orbit_parts;
}

}  // namespace orbical
