#include "screens/banner.h"

#include "console/cp437.h"
#include "console/text_ops.h"
#include "screens/row_text.h"

namespace orbical {

namespace {

// The frame's top and bottom rows, shared by the banner and the credit box. Each banner and
// credit-box text is exactly 80 characters: written without line end, it fills its row and
// the pending wrap carries the next one to the row below.
std::string top_row() {
    return "╔"_cp.str() + repeat_char(78, "═"_cp) + "╗"_cp.str();
}
std::string bottom_row() {
    return "╚"_cp.str() + repeat_char(78, "═"_cp) + "╝"_cp.str();
}

constexpr auto credit_text = "Programme offert aux lecteurs de la revue DREVLAN"_cp;

}  // namespace

void draw_banner(ProgramState& state) {
    TextConsole& console = state.console;
    console.set_colour(7, 1);
    console.clear_screen();
    console.set_cursor_shape(false);
    console.write_text(top_row());
    console.write_text(row_text(
        {{1, "║"_cp}, {3, "ORBICAL"_cp}, {51, "Version DREVLAN révisée 2.11"_cp}, {80, "║"_cp}}));
    console.write_text(row_text(
        {{1, "║"_cp}, {18, "Aide à l'installation d'une Antenne Parabolique"_cp}, {80, "║"_cp}}));
    console.write_text(bottom_row());
}

void draw_credit_box(ProgramState& state) {
    TextConsole& console = state.console;
    const int credit_column = 79 - static_cast<int>(credit_text.view().size());
    console.write_text(top_row());
    console.write_text(row_text(
        {{1, "║"_cp}, {3, "Janvier 1991"_cp}, {credit_column, credit_text}, {80, "║"_cp}}));
    console.write_text(bottom_row());
}

void show_plain_header(ProgramState& state) {
    draw_banner(state);
    state.console.write_line(" ");
}

void show_pointing_header(ProgramState& state) {
    TextConsole& console = state.console;
    draw_banner(state);
    console.write_line(at_column(27, "Calculs du Pointage d'Antenne"_cp));
    console.write_line(at_column(27, repeat_char(29, "═"_cp)));
    console.write_line(" ");
    console.set_cursor_shape(true, 0, 13);
}

}  // namespace orbical
