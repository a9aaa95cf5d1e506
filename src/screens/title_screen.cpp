/*
 * Composes the title from text rows in which a slice of the block letters shares its line with the
 * sub-title or the dish. Five rows hold the upper letters beside the sub-title, two are blank, and
 * five hold the dish beside the lower letters; the foot of the dish has a row to itself.
 */
#include "screens/title_screen.h"

#include <array>

#include "console/cp437.h"
#include "screens/banner.h"
#include "screens/row_text.h"

namespace orbical {

namespace {

// Cells 8 columns wide, 7 for the single-stem I (its stem in the cell's fourth column), one
// blank column between letters; double-line strokes only. Each group's rows are of equal
// length.
// clang-format off
constexpr std::array upper_letters = {
    "╔══════╗ ╔══════╗ ╔══════╗"_cp,
    "║      ║ ║      ║ ║      ║"_cp,
    "║      ║ ╠════╦═╝ ╠══════╣"_cp,
    "║      ║ ║    ╚═╗ ║      ║"_cp,
    "╚══════╝ ║      ║ ╚══════╝"_cp,
};
// Each string is 34 characters: 7 for the I, 8 for each of the other three letters and 3 blanks
// between them. Drawn from column 37, the group ends in column 70.
constexpr std::array lower_letters = {
    "═══╦═══ ╔═══════ ╔══════╗ ║       "_cp,
    "   ║    ║        ║      ║ ║       "_cp,
    "   ║    ║        ╠══════╣ ║       "_cp,
    "   ║    ║        ║      ║ ║       "_cp,
    "═══╩═══ ╚═══════ ║      ║ ╚═══════"_cp,
};
// clang-format on

}  // namespace

void show_title_screen(ProgramState& state) {
    TextConsole& console = state.console;
    const auto& upper = upper_letters;
    const auto& lower = lower_letters;
    show_plain_header(console);
    // The strings row_text returns are temporaries that a ScreenRow only views. They live until
    // this call ends, so the list must stay inside the call: stored in a variable first, its views
    // would outlive their text.
    write_rows(console, {
                            {1, row_text({{10, upper[0]}, {52, "Calcul du pointage"_cp}})},
                            {1, row_text({{10, upper[1]}, {48, "d'une Antenne Parabolique"_cp}})},
                            {1, row_text({{10, upper[2]}, {49, "permettant la réception"_cp}})},
                            {1, row_text({{10, upper[3]}, {52, "de Satellites de"_cp}})},
                            {1, row_text({{10, upper[4]}, {51, "RADIO et TELEVISION"_cp}})},
                            {1, " "},
                            {1, " "},
                            // The dish occupies columns 11-21 of rows 13-18.
                            {1, row_text({{17, "▄"_cp}, {37, lower[0]}})},
                            {1, row_text({{17, "▌"_cp}, {37, lower[1]}})},
                            {1, row_text({{14, "╔═▐▐═══O"_cp}, {37, lower[2]}})},
                            {1, row_text({{14, "█"_cp}, {17, "▌"_cp}, {37, lower[3]}})},
                            {1, row_text({{14, "█"_cp}, {17, "▀"_cp}, {37, lower[4]}})},
                            {11, "███████"_cp},
                            {54, "appuyer sur une touche ."_cp},
                        });
    draw_credit_box(console);
    wait_key(state);
}

}  // namespace orbical
