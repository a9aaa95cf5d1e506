// A terminal emulated by libvterm: the bytes the program writes are fed to it, and what it
// then shows (glyphs, colours, the cursor) is read back cell by cell. A judge that shares no
// code with the program's idea of a terminal.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

struct VTerm;

namespace orbical::test {

// A cell's colour as the terminal holds it.
struct TerminalColour {
    enum class Kind { default_colour, indexed, rgb };
    Kind kind = Kind::default_colour;
    int value = 0;  // the palette index, or 0xRRGGBB

    static TerminalColour indexed(int index) { return {Kind::indexed, index}; }
    static TerminalColour rgb(int red, int green, int blue) {
        return {Kind::rgb, red << 16 | green << 8 | blue};
    }
    friend bool operator==(const TerminalColour&, const TerminalColour&) = default;
};
std::ostream& operator<<(std::ostream& out, const TerminalColour& colour);

class VtermScreen {
public:
    struct Cell {
        std::string glyph;  // UTF-8; an erased cell shows a blank
        TerminalColour foreground;
        TerminalColour background;
    };
    enum class Shape { block, underline, bar };
    struct Cursor {
        int row;
        int column;  // stays on the last column while a wrap is pending
        bool visible;
        Shape shape;
        bool blinking;
    };

    // In its default colours, the cursor at the top left. A terminal without background
    // colour erase fills erased cells with its default colours, which libvterm cannot do:
    // it stands for one by failing the test when something is erased in other colours.
    VtermScreen(int rows, int columns, bool background_erase = true);
    ~VtermScreen();
    VtermScreen(const VtermScreen&) = delete;
    VtermScreen& operator=(const VtermScreen&) = delete;

    // A sequence it does not know, or scrolling the screen by a line feed or a wrap on its
    // last row, fails the test.
    void feed(std::string_view bytes);

    Cell cell(int row, int column) const;  // 1-based
    Cursor cursor() const;                 // 1-based
    int rows() const { return rows_; }
    int columns() const { return columns_; }

private:
    void write(std::string_view bytes);
    bool pen_is_default() const;

    int rows_;
    int columns_;
    bool background_erase_;
    VTerm* vterm_;
    bool cursor_visible_ = true;
    Shape cursor_shape_ = Shape::block;
    bool cursor_blinking_ = true;

    friend struct VtermCallbacks;
};

}  // namespace orbical::test
