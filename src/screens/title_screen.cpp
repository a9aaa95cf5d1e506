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
    console.write_line(row_text({{10, upper[0]}, {52, "Calcul du pointage"_cp}}));
    console.write_line(row_text({{10, upper[1]}, {48, "d'une Antenne Parabolique"_cp}}));
    console.write_line(row_text({{10, upper[2]}, {49, "permettant la réception"_cp}}));
    console.write_line(row_text({{10, upper[3]}, {52, "de Satellites de"_cp}}));
    console.write_line(row_text({{10, upper[4]}, {51, "RADIO et TELEVISION"_cp}}));
    console.write_line(" ");
    console.write_line(" ");
    // The dish occupies columns 11-21 of rows 13-18.
    console.write_line(row_text({{17, "▄"_cp}, {37, lower[0]}}));
    console.write_line(row_text({{17, "▌"_cp}, {37, lower[1]}}));
    console.write_line(row_text({{14, "╔═▐▐═══O"_cp}, {37, lower[2]}}));
    console.write_line(row_text({{14, "█"_cp}, {17, "▌"_cp}, {37, lower[3]}}));
    console.write_line(row_text({{14, "█"_cp}, {17, "▀"_cp}, {37, lower[4]}}));
    console.write_line(at_column(11, "███████"_cp));
    console.write_line(at_column(54, "appuyer sur une touche ."_cp));
    draw_credit_box(console);
    wait_key(state);
}

}  // namespace orbical
