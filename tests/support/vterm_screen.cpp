/*
 * Feeds a program's output to libvterm and reads back what the emulated terminal shows. Where
 * background erase is off, the input is first split at erasing sequences, so that the current
 * colours can be checked before each one is carried out. While libvterm processes bytes it calls
 * back into the screen object, which keeps the cursor's visibility, shape and blinking, and
 * reports scrolling or unknown sequences as test failures. Cells and the cursor's position are not
 * stored here but asked of libvterm at each reading.
 */
#include "support/vterm_screen.h"

#include <gtest/gtest.h>
#include <vterm.h>

#include "console/cp437.h"

namespace orbical::test {

namespace {

TerminalColour colour_of(const VTermColor& colour) {
    // The default flags must be tested first: a default colour also carries a concrete value,
    // which would otherwise be taken for one that the program chose.
    if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) return {};
    if (VTERM_COLOR_IS_INDEXED(&colour)) return TerminalColour::indexed(colour.indexed.idx);
    return TerminalColour::rgb(colour.rgb.red, colour.rgb.green, colour.rgb.blue);
}

// The final bytes of the control sequences that erase cells: ICH, ED, EL, IL, DL, DCH, SU,
// SD, ECH (and their selective or shifted forms).
constexpr std::string_view erasing_finals = "@JKLMPSTX";

}  // namespace

// GoogleTest prints colours through this operator when a comparison fails. An RGB value is split
// into its channels, so 0xFF8000 reads "rgb 255,128,0".
std::ostream& operator<<(std::ostream& out, const TerminalColour& colour) {
    switch (colour.kind) {
        case TerminalColour::Kind::default_colour:
            return out << "default";
        case TerminalColour::Kind::indexed:
            return out << "index " << colour.value;
        case TerminalColour::Kind::rgb:
            return out << "rgb " << (colour.value >> 16) << ',' << (colour.value >> 8 & 0xFF) << ','
                       << (colour.value & 0xFF);
    }
    return out;
}

// libvterm takes plain function pointers and hands back the user pointer given at registration,
// here the screen object. Being a friend of that class lets these functions set its private cursor
// fields.
struct VtermCallbacks {
    static VtermScreen& of(void* user) { return *static_cast<VtermScreen*>(user); }

    static int settermprop(VTermProp prop, VTermValue* value, void* user) {
        VtermScreen& screen = of(user);
        if (prop == VTERM_PROP_CURSORVISIBLE) screen.cursor_visible_ = value->boolean != 0;
        if (prop == VTERM_PROP_CURSORBLINK) screen.cursor_blinking_ = value->boolean != 0;
        if (prop == VTERM_PROP_CURSORSHAPE) {
            screen.cursor_shape_ =
                value->number == VTERM_PROP_CURSORSHAPE_UNDERLINE  ? VtermScreen::Shape::underline
                : value->number == VTERM_PROP_CURSORSHAPE_BAR_LEFT ? VtermScreen::Shape::bar
                                                                   : VtermScreen::Shape::block;
        }
        // A nonzero result accepts the property; zero would make libvterm refuse the change.
        return 1;
    }
    // libvterm also keeps the lines that deleting lines at the top of the screen pushes
    // out; only a line feed or a wrap on the last row leaves the cursor there.
    static int pushline(int, const VTermScreenCell*, void* user) {
        if (of(user).cursor().row == of(user).rows())
            ADD_FAILURE() << "a line feed or a wrap on the last row scrolled the screen";
        return 1;
    }
    static int control(unsigned char control, void*) {
        ADD_FAILURE() << "unknown control " << int(control);
        return 1;
    }
    static int csi(const char* leader, const long arguments[], int count, const char* intermediates,
                   char final, void*) {
        std::string parameters;
        // CSI_ARG strips the flag bit that marks a following sub-parameter, which would otherwise
        // distort the printed number.
        for (int k = 0; k < count; ++k)
            parameters += (k ? ";" : "") + std::to_string(CSI_ARG(arguments[k]));
        ADD_FAILURE() << "unknown control sequence " << (leader ? leader : "") << parameters
                      << (intermediates ? intermediates : "") << final;
        return 1;
    }
    static int string(const char* command, std::size_t length, void*) {
        ADD_FAILURE() << "unknown string " << std::string_view(command, length);
        return 1;
    }
};

namespace {
// Every member named: libvterm keeps the pointers, and calls only those that are set.
const VTermScreenCallbacks screen_callbacks = {
    .damage = nullptr,
    .moverect = nullptr,
    .movecursor = nullptr,
    .settermprop = VtermCallbacks::settermprop,
    .bell = nullptr,
    .resize = nullptr,
    .sb_pushline = VtermCallbacks::pushline,
    .sb_popline = nullptr,
};
const VTermParserCallbacks unknown_sequences = {
    .text = nullptr,
    .control = VtermCallbacks::control,
    .escape = nullptr,
    .csi = VtermCallbacks::csi,
    .osc = VtermCallbacks::string,
    .dcs = VtermCallbacks::string,
    .resize = nullptr,
};
}  // namespace

VtermScreen::VtermScreen(int rows, int columns, bool background_erase)
    : rows_(rows),
      columns_(columns),
      background_erase_(background_erase),
      vterm_(vterm_new(rows, columns)) {
    // UTF-8 mode is set before the reset, which picks the character encoding by it. The callbacks
    // are registered before it too, so the cursor properties that the reset announces reach this
    // object.
    vterm_set_utf8(vterm_, 1);
    VTermScreen* screen = vterm_obtain_screen(vterm_);
    vterm_screen_set_callbacks(screen, &screen_callbacks, this);
    vterm_screen_set_unrecognised_fallbacks(screen, &unknown_sequences, this);
    vterm_screen_reset(screen, 1);
}

VtermScreen::~VtermScreen() {
    vterm_free(vterm_);
}

void VtermScreen::feed(std::string_view bytes) {
    if (background_erase_) return write(bytes);
    // Each erasing sequence is looked at before libvterm carries it out.
    std::size_t written = 0;
    for (std::size_t i = bytes.find('\x1b'); i != std::string_view::npos;
         i = bytes.find('\x1b', i + 1)) {
        // A sequence is checked only when it lies whole within these bytes; an unfinished tail
        // still reaches libvterm in the last write.
        if (i + 1 >= bytes.size() || bytes[i + 1] != '[') continue;
        std::size_t final = i + 2;  // past the parameter and intermediate bytes
        while (final < bytes.size() && bytes[final] >= 0x20 && bytes[final] <= 0x3F) ++final;
        if (final == bytes.size() || erasing_finals.find(bytes[final]) == std::string_view::npos)
            continue;
        // Everything before the sequence goes in first, so that the pen holds the colours in force
        // when it erases. For ESC [41m ESC [K, the K sequence starts at offset 5: the first five
        // bytes are written, the pen's background is then index 1, and the check fails the test.
        // The erasing sequence itself waits for the next write.
        write(bytes.substr(written, i - written));
        written = i;
        if (!pen_is_default())
            ADD_FAILURE() << "erased in colours other than the default ones, with ESC "
                          << bytes.substr(i + 1, final - i);
    }
    write(bytes.substr(written));
}

void VtermScreen::write(std::string_view bytes) {
    vterm_input_write(vterm_, bytes.data(), bytes.size());
}

bool VtermScreen::pen_is_default() const {
    const VTermState* state = vterm_obtain_state(vterm_);
    VTermValue foreground, background;
    vterm_state_get_penattr(state, VTERM_ATTR_FOREGROUND, &foreground);
    vterm_state_get_penattr(state, VTERM_ATTR_BACKGROUND, &background);
    return colour_of(foreground.color) == TerminalColour{} &&
           colour_of(background.color) == TerminalColour{};
}

VtermScreen::Cell VtermScreen::cell(int row, int column) const {
    VTermScreenCell shown;
    // Callers count from 1 and libvterm from 0, so row 1, column 1 is its position 0, 0.
    vterm_screen_get_cell(vterm_obtain_screen(vterm_), VTermPos{row - 1, column - 1}, &shown);
    Cell out{"", colour_of(shown.fg), colour_of(shown.bg)};
    // A cell can hold a base character and combining marks; a zero ends the list unless the array
    // is full.
    for (int k = 0; k < VTERM_MAX_CHARS_PER_CELL && shown.chars[k] != 0; ++k)
        out.glyph += utf8_of(static_cast<char32_t>(shown.chars[k]));
    if (out.glyph.empty()) out.glyph = " ";
    return out;
}

VtermScreen::Cursor VtermScreen::cursor() const {
    VTermPos position;
    vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
    // The position comes from libvterm's state, the rest from what the property callback last
    // recorded.
    return {position.row + 1, position.col + 1, cursor_visible_, cursor_shape_, cursor_blinking_};
}

}  // namespace orbical::test
