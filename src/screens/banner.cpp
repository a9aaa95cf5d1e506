#include "screens/banner.h"

#include "console/colours.h"
#include "console/cp437.h"
#include "console/program_version.h"
#include "console/text_ops.h"
#include "screens/row_text.h"

namespace orbical {

namespace {

// The frame's top and bottom rows, shared by the banner and the credit box. Each banner and
// credit-box text is exactly 80 characters: written without line end, it fills its row and
// the pending wrap carries the next one to the row below.
std::string frame_row(std::string_view left_corner, std::string_view right_corner) {
    std::string row(left_corner);
    row += repeat_char(78, "═"_cp);
    row += right_corner;
    return row;
}
std::string top_row() {
    return frame_row("╔"_cp, "╗"_cp);
}
std::string bottom_row() {
    return frame_row("╚"_cp, "╝"_cp);
}

constexpr auto credit_text = "Programme offert aux lecteurs de la revue DREVLAN"_cp;

}  // namespace

void draw_banner(TextConsole& console) {
    console.set_colour(colour::light_grey, colour::blue);
    console.clear_screen();
    console.set_cursor_shape(false);
    console.write_text(top_row());
    const std::string version = "Version DREVLAN révisée "_cp.str() + program_version;
    console.write_text(row_text({{1, "║"_cp}, {3, "ORBICAL"_cp}, {51, version}, {80, "║"_cp}}));
    console.write_text(row_text(
        {{1, "║"_cp}, {18, "Aide à l'installation d'une Antenne Parabolique"_cp}, {80, "║"_cp}}));
    console.write_text(bottom_row());
}

void draw_credit_box(TextConsole& console) {
    const int credit_column = 79 - static_cast<int>(credit_text.view().size());
    console.write_text(top_row());
    console.write_text(row_text(
        {{1, "║"_cp}, {3, "Janvier 1991"_cp}, {credit_column, credit_text}, {80, "║"_cp}}));
    console.write_text(bottom_row());
}

void show_plain_header(TextConsole& console) {
    draw_banner(console);
    write_row(console, 1, " ");
}

void show_pointing_header(TextConsole& console) {
    draw_banner(console);
    write_rows(console,
               {{27, "Calculs du Pointage d'Antenne"_cp}, {27, repeat_char(29, "═"_cp)}, {1, " "}});
    console.set_cursor_shape(true, cursor::full_block);
}

}  // namespace orbical
