/*
 * Checks the bytes with which Renderer turns the frame it drew last into the next one. Tests of
 * small changes compare the exact bytes; the others feed them to VirtualTerminal, which interprets
 * them, and expect_shows then compares its cells and cursor with the frame. Because render sends
 * only differences, the terminal must receive each result in order, and screen_cleared tells the
 * renderer that the terminal starts out empty. The random runs chain hundreds of frames on one
 * renderer and one terminal, so that a position, colour or glyph set tracked wrongly in one frame
 * shows up in a later one.
 */
#include "console/renderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "support/latin1.h"

namespace orbical {
namespace {

// Private mode 2026 asks the terminal to hold back its display between these two, so that a large
// update appears at once.
constexpr std::string_view begin = "\x1b[?2026h";
constexpr std::string_view end = "\x1b[?2026l";

// What render gives for a body: frames of more than 64 bytes in the synchronized-update
// wrapper, smaller ones as they are.
std::string synced(const std::string& body) {
    // The limit counts the body without the 16 bytes of the wrapper: 64 bytes stay bare, 65 become
    // 81.
    if (body.size() <= 64) return body;
    return std::string(begin) + body + std::string(end);
}

// The cursor is hidden so that a test about cells gets no cursor bytes in its result.
Frame filled(int foreground, int background) {
    Frame frame;
    for (auto& row : frame.cells)
        for (auto& cell : row)
            cell = Cell{32, static_cast<std::uint8_t>(foreground),
                        static_cast<std::uint8_t>(background)};
    frame.cursor.visible = false;
    return frame;
}

// The column advances with each code and the row never changes, so the text must fit before the
// end of the row. The default colours are those of filled(7, 1), which makes a plain put change
// glyphs only.
void put(Frame& frame, int row, int column, std::string_view codes, int foreground = 7,
         int background = 1) {
    for (const char c : codes)
        frame.at(row, column++) =
            Cell{static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(foreground),
                 static_cast<std::uint8_t>(background)};
}

// A minimal ANSI terminal, enough to check that the bytes show the frame: cursor moves, line
// feeds without carriage return (raw output), backspace, deferred wrap at the right margin,
// SGR colours, erasing in the current colours (ECH, EL, ED), a scrolling region with line
// insertion and deletion, cursor visibility and shape; in single-byte mode, bytes as glyphs
// and the DEC special graphics set selected and left (a DEC glyph shows as "dec:" and its
// byte). Anything else it is sent fails the test.
class VirtualTerminal {
public:
    // Colours are kept as the text of the SGR parameters that set them, "34" or "0,0,170", so a
    // comparison also catches the wrong colour mode. The glyph is a string because one character
    // can take several bytes.
    struct Shown {
        std::string glyph = " ";
        std::string foreground = "default";
        std::string background = "default";
    };

    // A terminal without background-colour erase erases to its default colours.
    explicit VirtualTerminal(int columns, bool background_erase = true, bool single_byte = false)
        : columns_(columns),
          background_erase_(background_erase),
          single_byte_(single_byte),
          cells_(25, std::vector<Shown>(columns)) {}

    // Each branch moves i past what it consumed. Nothing of an unfinished sequence is kept between
    // calls, so every call needs whole sequences and whole characters.
    void feed(std::string_view bytes) {
        for (std::size_t i = 0; i < bytes.size();) {
            const unsigned char c = static_cast<unsigned char>(bytes[i]);
            if (c == 0x1b) {
                i = control_sequence(bytes, i);
            } else if (c == '\r') {
                column_ = 1, wrap_ = false, ++i;
            } else if (c == '\n') {
                // A real terminal would scroll here and every row would be off by one. The row is
                // held at 25 after the failure so that the indexes stay valid.
                if (row_ == 25) ADD_FAILURE() << "a line feed scrolled the screen";
                row_ = std::min(row_ + 1, 25), wrap_ = false, ++i;
            } else if (c == '\b') {
                // With a wrap pending the column is still the last one, so a backspace after a
                // glyph in column 80 goes to 79.
                column_ = std::max(column_ - 1, 1), wrap_ = false, ++i;
            } else if (c < 0x20) {
                ADD_FAILURE() << "unexpected control " << int(c);
                ++i;
            } else if (single_byte_) {
                // The DEC set differs from ASCII only in this range, so blanks, digits and
                // capitals are recorded plainly whichever set is selected.
                const bool dec = line_drawing_ && c >= 0x5F && c <= 0x7E;
                glyph((dec ? "dec:" : "") + std::string(1, bytes[i++]));
            } else {
                // The lead byte gives the length of the UTF-8 sequence: 0xE2, which starts the
                // box-drawing characters, gives 3. The input is taken to be well formed.
                const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                glyph(std::string(bytes.substr(i, length)));
                i += length;
            }
        }
    }

    const Shown& at(int row, int column) const { return cells_[row - 1][column - 1]; }
    int columns() const { return columns_; }
    int row() const { return row_; }
    int column() const { return column_; }
    bool cursor_visible() const { return cursor_visible_; }
    std::string cursor_shape() const { return cursor_shape_; }
    bool line_drawing() const { return line_drawing_; }

private:
    // With background-colour erase a blank takes the current colours; without it the cell returns
    // to the defaults, so a renderer that erased to paint blue would fail the comparison.
    void erase(int row, int column) {
        cells_[row - 1][column - 1] =
            background_erase_ ? Shown{" ", foreground_, background_} : Shown{};
    }

    // A glyph in the last column leaves the cursor there and only marks a wrap, which the next
    // glyph carries out. Row 25 can therefore be filled to its last cell without scrolling; one
    // more glyph would scroll and is reported.
    void glyph(const std::string& utf8) {
        if (wrap_) {
            if (row_ == 25) ADD_FAILURE() << "a wrap scrolled the screen";
            row_ = std::min(row_ + 1, 25), column_ = 1, wrap_ = false;
        }
        cells_[row_ - 1][column_ - 1] = Shown{utf8, foreground_, background_};
        if (column_ == columns_)
            wrap_ = true;
        else
            ++column_;
    }

    // Takes the index of the ESC and returns the index after the sequence. The private prefix, the
    // intermediate blank and the final byte are joined into a name, so "?h", " q" and "m" can be
    // told apart, while the digits are split into p.
    std::size_t control_sequence(std::string_view bytes, std::size_t i) {
        // Selecting a character set has no "[", so it is handled before the check for one. Outside
        // single-byte mode it falls through to that check and fails, since UTF-8 output has no
        // need of the DEC set.
        if (single_byte_ && i + 2 < bytes.size() && bytes[i + 1] == '(' &&
            (bytes[i + 2] == '0' || bytes[i + 2] == 'B')) {
            line_drawing_ = bytes[i + 2] == '0';
            return i + 3;
        }
        if (i + 1 >= bytes.size() || bytes[i + 1] != '[') {
            ADD_FAILURE() << "not a control sequence";
            return i + 1;
        }
        i += 2;
        std::string prefix, parameters, intermediate;
        if (i < bytes.size() && (bytes[i] == '?' || bytes[i] == '>' || bytes[i] == '<'))
            prefix = bytes[i++];
        while (i < bytes.size() &&
               (std::isdigit(static_cast<unsigned char>(bytes[i])) || bytes[i] == ';'))
            parameters += bytes[i++];
        while (i < bytes.size() && bytes[i] == ' ') intermediate += bytes[i++];
        const char final = bytes[i++];
        std::vector<int> p;
        std::size_t start = 0;
        // Splits at the semicolons, an empty piece counting as 0: "5;10" gives 5 and 10, "5;"
        // gives 5 and 0. When no semicolon is left, stop is capped at the end of the text, start
        // moves past it and the loop ends.
        while (start <= parameters.size() && !parameters.empty()) {
            const std::size_t stop = std::min(parameters.find(';', start), parameters.size());
            p.push_back(stop > start ? std::stoi(parameters.substr(start, stop - start)) : 0);
            start = stop + 1;
        }
        // A missing or zero parameter takes the default, which is what permits the short forms:
        // "\x1b[H" goes to row 1, column 1, "\x1b[12H" to row 12, column 1, and "\x1b[C" moves by
        // one.
        const auto arg = [&](std::size_t k, int otherwise) {
            return k < p.size() && p[k] != 0 ? p[k] : otherwise;
        };
        const std::string name = prefix + intermediate + final;
        // Mode 25 is the cursor's visibility. Mode 2026 is accepted without effect, because only
        // the state after all the bytes is compared.
        if (name == "?h" || name == "?l") {
            if (arg(0, 0) == 25)
                cursor_visible_ = final == 'h';
            else if (arg(0, 0) != 2026)
                ADD_FAILURE() << "mode " << parameters;
        } else if (name == " q" || name == "?c") {
            cursor_shape_ = name + parameters;
        } else if (name == "m") {
            sgr(p);
        } else if (name == "H") {
            row_ = arg(0, 1), column_ = arg(1, 1), wrap_ = false;
        } else if (name == "A") {
            // Relative moves are not clamped as on a real terminal; the check at the end reports
            // one that leaves the screen.
            row_ -= arg(0, 1), wrap_ = false;
        } else if (name == "B") {
            row_ += arg(0, 1), wrap_ = false;
        } else if (name == "C") {
            column_ += arg(0, 1), wrap_ = false;
        } else if (name == "D") {
            column_ -= arg(0, 1), wrap_ = false;
        } else if (name == "G") {
            column_ = arg(0, 1), wrap_ = false;
        } else if (name == "J") {
            // The cursor's own row is erased from the cursor on, the rows below it from column 1.
            for (int r = row_; r <= 25; ++r)
                for (int c = r == row_ ? column_ : 1; c <= columns_; ++c) erase(r, c);
        } else if (name == "K") {
            // Mode 0 erases from the cursor to the right edge, mode 1 from column 1 up to and
            // including the cursor, any other the whole row. The edge is that of the terminal, so
            // on 100 columns mode 0 also reaches cells outside the frame.
            const int mode = arg(0, 0);
            for (int c = mode == 0 ? column_ : 1; c <= (mode == 1 ? column_ : columns_); ++c)
                erase(row_, c);
        } else if (name == "X") {
            // Erases without moving the cursor and stops at the right margin, so whatever is
            // written next starts on the first erased cell.
            for (int c = column_; c < column_ + arg(0, 1) && c <= columns_; ++c) erase(row_, c);
        } else if (name == "r") {
            // Setting the region also sends the cursor to the top left, so a position held from
            // before no longer applies. Without parameters the region is the whole screen again.
            top_ = arg(0, 1), bottom_ = arg(1, 25);
            row_ = 1, column_ = 1, wrap_ = false;
        } else if (name == "L" || name == "M") {
            // One row leaves the region and a blank one enters it on each turn, so rows outside it
            // stay in place. With region 10 to 22 and the cursor on row 10, "\x1b[10M" brings rows
            // 20 to 22 up to 10 to 12 and leaves 13 to 22 blank.
            if (row_ < top_ || row_ > bottom_) ADD_FAILURE() << "lines moved outside the region";
            for (int n = 0; n < arg(0, 1); ++n) {
                const auto blank =
                    std::vector<Shown>(columns_, Shown{" ", foreground_, background_});
                if (final == 'L') {
                    cells_.erase(cells_.begin() + (bottom_ - 1));
                    cells_.insert(cells_.begin() + (row_ - 1), blank);
                } else {
                    cells_.erase(cells_.begin() + (row_ - 1));
                    cells_.insert(cells_.begin() + (bottom_ - 1), blank);
                }
            }
            column_ = 1, wrap_ = false;
        } else {
            ADD_FAILURE() << "unexpected sequence " << name << " " << parameters;
        }
        if (row_ < 1 || row_ > 25 || column_ < 1 || column_ > columns_)
            ADD_FAILURE() << "cursor moved off the screen";
        return i;
    }

    // An empty parameter list means a reset, like 0. A 24-bit colour takes five parameters, 38 or
    // 48, then 2, then red, green and blue; k skips four of them and the loop the fifth. Bright
    // backgrounds are refused, since frames use backgrounds 0 to 7 only.
    void sgr(const std::vector<int>& p) {
        if (p.empty()) foreground_ = background_ = "default";
        for (std::size_t k = 0; k < p.size(); ++k) {
            const int v = p[k];
            if (v == 0) {
                foreground_ = background_ = "default";
            } else if ((v == 38 || v == 48) && k + 4 < p.size() && p[k + 1] == 2) {
                const std::string rgb = std::to_string(p[k + 2]) + "," + std::to_string(p[k + 3]) +
                                        "," + std::to_string(p[k + 4]);
                (v == 38 ? foreground_ : background_) = rgb;
                k += 4;
            } else if ((v >= 30 && v <= 37) || (v >= 90 && v <= 97)) {
                foreground_ = std::to_string(v);
            } else if (v >= 40 && v <= 47) {
                background_ = std::to_string(v);
            } else {
                ADD_FAILURE() << "unexpected SGR " << v;
            }
        }
    }

    int columns_;
    bool background_erase_;
    bool single_byte_;
    bool line_drawing_ = false;
    std::vector<std::vector<Shown>> cells_;
    int row_ = 1;
    int column_ = 1;
    // Set when a glyph fills the last column; column_ stays on that column until the next glyph
    // wraps or a move cancels it.
    bool wrap_ = false;
    int top_ = 1;  // the scrolling region
    int bottom_ = 25;
    std::string foreground_ = "default";
    std::string background_ = "default";
    bool cursor_visible_ = true;
    std::string cursor_shape_;
};

// The colours of the PC palette as the terminal is told them: ANSI numbers, and VGA values.
struct PcColour {
    int pc;
    std::string foreground;  // SGR foreground parameter
    std::string background;  // for 0-7 only
    std::string rgb;
};
// Indexed by PC colour number, so the order matters. PC numbers and ANSI numbers have red and blue
// exchanged: PC 1 is blue, ANSI 34, and PC 4 is red, ANSI 31.
const std::vector<PcColour> pc_colours = {
    {0, "30", "40", "0,0,0"},      {1, "34", "44", "0,0,170"},     {2, "32", "42", "0,170,0"},
    {3, "36", "46", "0,170,170"},  {4, "31", "41", "170,0,0"},     {5, "35", "45", "170,0,170"},
    {6, "33", "43", "170,85,0"},   {7, "37", "47", "170,170,170"}, {8, "90", "", "85,85,85"},
    {9, "94", "", "85,85,255"},    {10, "92", "", "85,255,85"},    {11, "96", "", "85,255,255"},
    {12, "91", "", "255,85,85"},   {13, "95", "", "255,85,255"},   {14, "93", "", "255,255,85"},
    {15, "97", "", "255,255,255"},
};

// Gives the text VirtualTerminal stores for a colour. In 16-colour mode a background is reduced to
// its low three bits, so 12 would be looked up as 4 and give "41"; in 24-bit mode the table's
// value is used as it is.
std::string shown_colour(int pc, bool truecolor, bool foreground) {
    const PcColour& c = pc_colours[static_cast<std::size_t>(pc)];
    if (truecolor) return c.rgb;
    return foreground ? c.foreground : pc_colours[static_cast<std::size_t>(pc & 7)].background;
}

// How a terminal shows a code: UTF-8 glyphs, or a glyph set's bytes on a single-byte one.
using ShownGlyph = std::function<std::string(unsigned char code)>;
const ShownGlyph utf8_glyph = cp437_glyph_utf8;

// Every cell, the cursor and its visibility as the frame says.
void expect_shows(const VirtualTerminal& vt, const Frame& frame, bool truecolor,
                  const ShownGlyph& shown_glyph = utf8_glyph) {
    // The ASSERT macros return from this function only, at the first wrong cell, so one fault does
    // not print 2000 messages. A caller that wants to stop as well must ask for the failure
    // itself.
    for (int r = 1; r <= 25; ++r) {
        for (int c = 1; c <= 80; ++c) {
            const Cell& cell = frame.at(r, c);
            const auto& shown = vt.at(r, c);
            ASSERT_EQ(shown.glyph, shown_glyph(cell.code)) << "row " << r << " column " << c;
            ASSERT_EQ(shown.foreground, shown_colour(cell.foreground, truecolor, true))
                << "row " << r << " column " << c;
            ASSERT_EQ(shown.background, shown_colour(cell.background, truecolor, false))
                << "row " << r << " column " << c;
        }
    }
    // Columns past 80 are outside the frame and must keep the default background of the cleared
    // terminal.
    for (int r = 1; r <= 25; ++r) {
        for (int c = 81; c <= vt.columns(); ++c) {
            ASSERT_EQ(vt.at(r, c).glyph, " ") << "row " << r << " column " << c;
            ASSERT_EQ(vt.at(r, c).background, "default") << "row " << r << " column " << c;
        }
    }
    ASSERT_EQ(vt.cursor_visible(), frame.cursor.visible);
    // The position of a hidden cursor is not compared, because the renderer is free to leave it
    // wherever the last write ended.
    if (frame.cursor.visible) {
        ASSERT_EQ(vt.row(), frame.cursor.row);
        ASSERT_EQ(vt.column(), frame.cursor.column);
    }
}

// A renderer that has drawn a blue screen (light grey on blue, cursor hidden) on a cleared
// terminal, as every screen of the program starts.
struct AfterBlueScreen {
    Renderer renderer;
    Frame frame = filled(7, 1);
    // The bytes of this first render are dropped; it serves to make the blue frame the one that
    // later renders are compared with.
    AfterBlueScreen() {
        renderer.screen_cleared();
        renderer.render(frame);
    }
};

TEST(Renderer, UnchangedFrameSendsNothing) {
    AfterBlueScreen s;
    EXPECT_EQ(s.renderer.render(s.frame), "");
    s.frame.cursor = CursorState{10, 20, true, 0, 13};
    EXPECT_NE(s.renderer.render(s.frame), "");
    EXPECT_EQ(s.renderer.render(s.frame), "");
}

TEST(Renderer, ChangedCellsAloneAreSentWithTheCheapestMoves) {
    struct Case {
        const char* what;
        std::function<void(Frame&)> change;
        std::string bytes;
    };
    // Every case starts from a fresh blue screen, so 37 and 44 are already set and only a colour
    // that differs is sent. A one-cell gap costs one blank against three bytes for "\x1b[C",
    // unless writing it would need a colour change. From column 11 to 30, "\x1b[30G" takes five
    // bytes where blanks would take 19. A line feed keeps the column, so after X in column 10 it
    // leads straight to column 11 of the next row.
    const std::vector<Case> cases = {
        {"one cell", [](Frame& f) { put(f, 5, 10, "X"); }, "\x1b[5;10HX"},
        {"a new foreground only", [](Frame& f) { put(f, 5, 10, "X", 14); }, "\x1b[5;10H\x1b[93mX"},
        {"a new background only", [](Frame& f) { put(f, 5, 10, " ", 7, 4); },
         "\x1b[5;10H\x1b[41m "},
        {"both colours", [](Frame& f) { put(f, 5, 10, "X", 10, 0); }, "\x1b[5;10H\x1b[92;40mX"},
        {"a run of cells", [](Frame& f) { put(f, 5, 10, "ABC"); }, "\x1b[5;10HABC"},
        {"a one-cell gap is written again rather than skipped",
         [](Frame& f) { put(f, 5, 10, "X"), put(f, 5, 12, "Y"); }, "\x1b[5;10HX Y"},
        {"a gap in other colours is jumped",
         [](Frame& f) { put(f, 5, 10, "X", 14), put(f, 5, 12, "Y", 14); },
         "\x1b[5;10H\x1b[93mX\x1b[CY"},
        {"a long gap is jumped", [](Frame& f) { put(f, 5, 10, "X"), put(f, 5, 30, "Y"); },
         "\x1b[5;10HX\x1b[30GY"},
        {"the next row, same column", [](Frame& f) { put(f, 5, 10, "X"), put(f, 6, 11, "Y"); },
         "\x1b[5;10HX\nY"},
        {"the next row's start after column 80",
         [](Frame& f) { put(f, 5, 80, "X"), put(f, 6, 1, "Y"); }, "\x1b[5;80HX\n\rY"},
        {"further back on the next row", [](Frame& f) { put(f, 5, 70, "X"), put(f, 6, 3, "Y"); },
         "\x1b[5;70HX\n\x1b[3GY"},
        {"the top left", [](Frame& f) { put(f, 1, 1, "X"); }, "\x1b[HX"},
        {"column 1 of another row", [](Frame& f) { put(f, 12, 1, "X"); }, "\x1b[12HX"},
        {"glyphs of control codes, code 0 and code 255",
         [](Frame& f) { put(f, 3, 1, std::string("\x10\x11\x08\x00\xff\xdb", 6)); },
         "\x1b[3H\xe2\x96\xba\xe2\x97\x84\xe2\x97\x98 \xc2\xa0\xe2\x96\x88"},
        {"a long run of blanks is erased",
         [](Frame& f) { put(f, 5, 10, std::string(20, ' '), 7, 4); }, "\x1b[5;10H\x1b[41m\x1b[20X"},
        {"a short one is written", [](Frame& f) { put(f, 5, 10, "   ", 7, 4); },
         "\x1b[5;10H\x1b[41m   "},
        {"blanks from column 1 are erased up to the last one, the cursor left beside what follows",
         [](Frame& f) { put(f, 5, 1, std::string(20, ' ') + "X", 7, 4); },
         "\x1b[5;20H\x1b[41m\x1b[1K X"},
        {"backspaces move the cursor a few cells left",
         [](Frame& f) {
             // Writing X leaves the cursor in column 11, so three backspaces bring it to 8. The
             // shape is sent before the cursor is made visible.
             put(f, 5, 10, "X"), f.cursor = CursorState{5, 8, true, 0, 13};
         },
         "\x1b[5;10HX\b\b\b\x1b[2 q\x1b[?25h"},
    };
    for (const auto& c : cases) {
        AfterBlueScreen s;
        c.change(s.frame);
        EXPECT_EQ(s.renderer.render(s.frame), synced(c.bytes)) << c.what;
    }
}

// A renderer and the terminal it draws on, of some width, showing the blue screen.
struct BlueTerminal {
    Renderer renderer;
    VirtualTerminal vt;
    // The terminal is cleared while its colours are still the defaults, so columns past 80 start
    // out, and must remain, in the default background.
    explicit BlueTerminal(int columns) : vt(columns) {
        renderer.set_terminal_columns(columns);
        vt.feed("\x1b[H\x1b[J");
        renderer.screen_cleared();
        show(filled(7, 1));
    }
    // Rendering and feeding happen together so that the renderer's idea of the screen and the
    // terminal's contents cannot drift apart.
    std::string show(const Frame& frame) {
        const std::string bytes = renderer.render(frame);
        vt.feed(bytes);
        return bytes;
    }
};

// EL would colour the cells beyond column 80 of a wider terminal: only a terminal known to be
// 80 columns wide has its rows erased to the end.
TEST(Renderer, RowEndsAreErasedToTheEndOnlyOnAnEightyColumnTerminal) {
    for (const int columns : {80, 100}) {
        BlueTerminal t(columns);
        Frame frame = filled(7, 1);
        // Columns 61 to 80 reach the frame's right edge, where erasing to the end of the row needs
        // no count and saves two bytes over "\x1b[20X".
        put(frame, 5, 61, std::string(20, ' '), 7, 4);
        EXPECT_EQ(t.show(frame),
                  columns == 80 ? "\x1b[5;61H\x1b[41m\x1b[K" : "\x1b[5;61H\x1b[41m\x1b[20X")
            << columns << " columns";
        expect_shows(t.vt, frame, false);
    }
}

// Rows hold texts; the next frame has some of them elsewhere and the rest blank, as when the
// closing screen brings the credit box up. The terminal moves them in a scrolling region
// instead of having them sent again, and nothing beyond column 80 takes the blue.
TEST(Renderer, RowsThatMovedAreMovedByTheTerminal) {
    struct Case {
        const char* what;
        int from, to, count;
        std::string region, lines;
    };
    // The region spans both the old and the new place, and the line count is the distance. Rows 20
    // to 22 going to 10 need region 10 to 22 and ten lines deleted; rows 5 to 8 going to 14 need
    // region 5 to 17 and nine inserted.
    const std::vector<Case> cases = {
        {"three rows up by ten", 20, 10, 3, "\x1b[10;22r", "\x1b[10M"},
        {"four rows down by nine", 5, 14, 4, "\x1b[5;17r", "\x1b[9L"},
    };
    for (const int columns : {80, 100}) {
        for (const auto& c : cases) {
            BlueTerminal t(columns);
            Frame before = filled(7, 1);
            // Each row repeats a code of its own, 0xB1 for row 1 up to 0xC8 for row 24, so a row
            // can be recognised in its new place and a wrong one is noticed.
            for (int row = 1; row <= 24; ++row)
                put(before, row, 3, std::string(60, static_cast<char>(0xB0 + row)));
            t.show(before);
            Frame after = filled(7, 1);
            for (int k = 0; k < c.count; ++k)
                after.cells[c.to + k - 1] = before.cells[c.from + k - 1];
            const std::string bytes = t.show(after);
            EXPECT_NE(bytes.find(c.region), std::string::npos) << c.what;
            EXPECT_NE(bytes.find(c.lines), std::string::npos) << c.what;
            // A row holds 60 glyphs of three UTF-8 bytes, so writing the moved rows again would
            // take at least 180 bytes each.
            EXPECT_LT(bytes.size(), 180u * c.count) << c.what << ": the rows were sent again";
            expect_shows(t.vt, after, false);
            // After the move the renderer must also hold the rows in their new places, or it would
            // send corrections here.
            EXPECT_EQ(t.renderer.render(after), "") << c.what;
        }
    }
}

TEST(Renderer, OnlyFramesOfMoreThanAFewBytesAreSynchronized) {
    AfterBlueScreen s;
    put(s.frame, 12, 40, "5");
    EXPECT_EQ(s.renderer.render(s.frame), "\x1b[12;40H5");
    // 80 letters alone exceed the 64-byte limit, whereas the single 5 above came to ten bytes.
    put(s.frame, 12, 1, std::string(80, 'x'));
    const std::string bytes = s.renderer.render(s.frame);
    EXPECT_EQ(bytes.substr(0, begin.size()), begin);
    EXPECT_EQ(bytes.substr(bytes.size() - end.size()), end);
}

TEST(Renderer, CursorFollowsTheModel) {
    // Each step changes the cursor of the frame drawn before it; the bytes are what it costs.
    struct Step {
        const char* what;
        CursorState cursor;
        std::string bytes;
    };
    // All the steps run on one renderer, so each result depends on the steps before it and their
    // order matters. Four columns to the right are covered by writing the four blank cells again.
    // A move while hidden costs nothing until the cursor is shown. Several sizes share one shape:
    // 6-7, 12-13 and 7-13 are all the underline, so changing between them sends nothing.
    const std::vector<Step> steps = {
        {"shown as a full block", {12, 5, true, 0, 13}, "\x1b[12;5H\x1b[2 q\x1b[?25h"},
        {"moved right along its row", {12, 9, true, 0, 13}, "    "},
        {"moved down and left", {20, 2, true, 0, 13}, "\x1b[20;2H"},
        {"hidden", {20, 2, false, 0, 13}, "\x1b[?25l"},
        {"moved while hidden", {3, 3, false, 0, 13}, ""},
        {"shown again where it now is", {3, 3, true, 0, 13}, "\x1b[3;3H\x1b[?25h"},
        {"an underline", {3, 3, true, 6, 7}, "\x1b[4 q"},
        {"the MDA underline", {3, 3, true, 12, 13}, ""},
        {"the lower half of a tall cell", {3, 3, true, 7, 13}, ""},
        {"most of the cell", {3, 3, true, 2, 13}, "\x1b[2 q"},
        {"in column 80, as after a pending wrap", {3, 80, true, 2, 13}, "\x1b[80G"},
    };
    AfterBlueScreen s;
    for (const auto& step : steps) {
        s.frame.cursor = step.cursor;
        EXPECT_EQ(s.renderer.render(s.frame), step.bytes.empty() ? "" : synced(step.bytes))
            << step.what;
    }
}

TEST(Renderer, LinuxConsoleGetsItsOwnCursorSizes) {
    struct Case {
        int start, stop;
        std::string size;
    };
    // In "\x1b[?Nc" the Linux console takes 2 as an underline, 3 as the lower third, 4 as the
    // lower half, 5 as two thirds and 6 as a full block. Taking a cell as stop + 1 lines, 7-13
    // covers 7 of 14 and gives 4, 4-13 covers 10 of 14 and gives 5, and 9-13 covers 5 of 14 and
    // gives 3.
    const std::vector<Case> cases = {
        {0, 13, "6"}, {6, 7, "2"}, {12, 13, "2"}, {7, 13, "4"},
        {4, 13, "5"}, {0, 7, "6"}, {9, 13, "3"},
    };
    for (const auto& c : cases) {
        Renderer renderer(TerminalStyle{false, true});
        renderer.screen_cleared();
        Frame frame = filled(7, 1);
        frame.cursor = CursorState{1, 1, true, c.start, c.stop};
        const std::string bytes = renderer.render(frame);
        EXPECT_NE(bytes.find("\x1b[?" + c.size + "c\x1b[?25h"), std::string::npos)
            << c.start << "-" << c.stop;
        // The shape sequence used for other terminals must not be sent along with it.
        EXPECT_EQ(bytes.find(" q"), std::string::npos);
    }
}

TEST(Renderer, PcColoursMapToTheTerminalsColours) {
    for (const bool truecolor : {false, true}) {
        for (const auto& c : pc_colours) {
            Renderer renderer(TerminalStyle{truecolor, false});
            renderer.screen_cleared();
            Frame frame = filled(c.pc, c.pc & 7);
            const std::string bytes = renderer.render(frame);
            const std::string expected =
                truecolor ? "\x1b[38;2;" + c.rgb + ";48;2;" +
                                pc_colours[static_cast<std::size_t>(c.pc & 7)].rgb + "m"
                          : "\x1b[" + c.foreground + ";" +
                                pc_colours[static_cast<std::size_t>(c.pc & 7)].background + "m";
            // The table writes 24-bit values with commas, as VirtualTerminal stores them, while
            // the sequence separates them with semicolons.
            std::string sgr = expected;
            for (char& ch : sgr)
                if (ch == ',') ch = ';';
            // The colours are expected straight after the start of the synchronized update and the
            // sequence that hides the cursor, so both lengths are skipped.
            EXPECT_EQ(bytes.substr(begin.size() + std::string("\x1b[?25l").size(), sgr.size()), sgr)
                << "PC colour " << c.pc << (truecolor ? " in 24-bit colour" : "");
        }
    }
}

TEST(Renderer, RedrawClearsThenDrawsEveryCell) {
    Renderer renderer;
    VirtualTerminal vt(80);
    Frame frame = filled(7, 1);
    put(frame, 10, 30, "Votre choix");
    vt.feed(renderer.render(frame));
    // Taken before the junk is fed, so these bytes must work whatever the terminal shows, wherever
    // its cursor is and whatever colour is set.
    const std::string bytes = renderer.redraw(frame);
    // The ten bytes are the colour reset, the move to the top left and the erase. The reset comes
    // first so that the erase leaves default colours.
    EXPECT_EQ(bytes.substr(0, begin.size() + 10), std::string(begin) + "\x1b[0m\x1b[H\x1b[J");
    vt.feed("\x1b[H\x1b[31mjunk");  // what the terminal showed besides the frame
    vt.feed(bytes);
    expect_shows(vt, frame, false);
    // A redraw also counts as drawing the frame, so nothing remains to be sent.
    EXPECT_EQ(renderer.render(frame), "");
}

// Frames of random texts, colours and cursors, one after the other: after each one's bytes the
// terminal shows exactly that frame, whether it is 80 columns wide or wider, in both colour
// modes, and on a terminal that erases in its default colours.
// Random edits, and blocks of rows moved, frame after frame: the terminal shows each frame.
// On a Latin-1 terminal, where lines and blocks come from the DEC set, every frame also
// leaves the terminal in ASCII.
void random_run(unsigned seed, Renderer& renderer, VirtualTerminal& vt, bool truecolor,
                const ShownGlyph& shown_glyph) {
    // The fixed seed repeats the same run with the same standard library, so a step number from a
    // failure can be reached again.
    std::mt19937 random(seed);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    vt.feed("\x1b[H\x1b[J");
    renderer.screen_cleared();
    Frame frame = filled(7, 1);
    for (int step = 0; step < 300; ++step) {
        const int edits = pick(0, 6);
        for (int e = 0; e < edits; ++e) {
            const int row = pick(1, 25), column = pick(1, 80);
            // The length is at most what is left of the row: from column 80 that is one cell, from
            // column 1 all 80.
            const int length = pick(1, 80 - column + 1);
            std::string codes;
            // Texts, or runs of blanks that may be erased.
            const bool blanks = pick(0, 2) == 0;
            // One edit in three is all blanks. In the others about half the codes are drawn from
            // all 256 and the rest are blanks, which leaves gaps for the renderer to cross.
            for (int k = 0; k < length; ++k)
                codes += static_cast<char>(!blanks && pick(0, 1) ? pick(0, 255) : ' ');
            put(frame, row, column, codes, pick(0, 15), pick(0, 7));
        }
        if (pick(0, 4) == 0) {  // a block of rows of the text window moved
            // Both ranges end at row 24 at the latest, so row 25 is never copied or overwritten by
            // a block.
            const int count = pick(1, 12), from = pick(1, 25 - count), to = pick(1, 25 - count);
            // Rows are read from a copy because the two ranges may overlap. The old rows stay
            // where they were unless the block covers them.
            const Frame before = frame;
            for (int k = 0; k < count; ++k) frame.cells[to + k - 1] = before.cells[from + k - 1];
        }
        // The cursor is visible in about three frames out of four, so its position is also checked
        // after frames that showed it again.
        frame.cursor = CursorState{pick(1, 25), pick(1, 80), pick(0, 3) != 0, pick(0, 13), 13};
        vt.feed(renderer.render(frame));
        expect_shows(vt, frame, truecolor, shown_glyph);
        // Skipped after a fatal failure in expect_shows, which returned only from itself and has
        // already reported this frame.
        if (!::testing::Test::HasFatalFailure() && vt.line_drawing())
            ADD_FAILURE() << "the frame leaves the DEC set selected";
        // Stops at the first bad frame, since later ones would mostly repeat the same fault, and
        // names the step that caused it.
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "at step " << step;
            return;
        }
    }
}

TEST(Renderer, TerminalShowsEveryFrameOfARandomRun) {
    for (const int columns : {80, 100}) {
        for (const bool truecolor : {false, true}) {
            for (const bool background_erase : {true, false}) {
                SCOPED_TRACE(std::to_string(columns) + " columns" +
                             (background_erase ? "" : ", no background erase"));
                // Renderer and terminal get the same width and the same erase behaviour; a
                // mismatch would fail even with correct rendering.
                Renderer renderer(TerminalStyle{truecolor, false, background_erase});
                renderer.set_terminal_columns(columns);
                VirtualTerminal vt(columns, background_erase);
                // The sum is different for each of the eight combinations, 80 to 83 and 100 to
                // 103, so each runs through its own sequence of frames.
                random_run(static_cast<unsigned>(columns) + truecolor + 2 * background_erase,
                           renderer, vt, truecolor, utf8_glyph);
            }
        }
    }
}

TEST(Renderer, Latin1TerminalShowsEveryFrameOfARandomRun) {
    const GlyphSet glyphs = GlyphSet::for_charset(test::latin1_bytes);
    // Builds the expected text the way VirtualTerminal records it, with "dec:" before a byte shown
    // from the line-drawing set.
    const ShownGlyph shown = [&](unsigned char code) {
        const Glyph& glyph = glyphs[code];
        return (glyph.set == Glyph::Set::line_drawing ? "dec:" : "") + std::string(glyph.view());
    };
    for (const int columns : {80, 100}) {
        SCOPED_TRACE(std::to_string(columns) + " columns");
        Renderer renderer(TerminalStyle{}, glyphs);
        renderer.set_terminal_columns(columns);
        VirtualTerminal vt(columns, true, true);
        random_run(static_cast<unsigned>(columns), renderer, vt, false, shown);
    }
}

// Lines switch to the DEC set and back only where a glyph needs it: blanks, capitals and
// digits show the same in both.
TEST(Renderer, DecSetIsSelectedOnlyWhereNeeded) {
    Renderer renderer(TerminalStyle{}, GlyphSet::for_charset(test::latin1_bytes));
    renderer.screen_cleared();
    Frame frame = filled(7, 1);
    put(frame, 1, 1, "\xC9\xCD A \xCD\xBBr\x82");  // ╔═ A ═╗r é
    const std::string bytes = renderer.render(frame);
    // The corner and the double line become l and q in the DEC set. The blanks and the A are sent
    // without leaving it, but a small r would show as a line there, so ASCII is selected again
    // first; é then goes out as its Latin-1 byte 0xE9.
    EXPECT_NE(bytes.find("\x1b(0lq A qk\x1b(Br\xE9"), std::string::npos)
        << ::testing::PrintToString(bytes);
    EXPECT_EQ(renderer.render(frame), "");
}

TEST(TerminalStyle, ChosenFromTermAndColorterm) {
    struct Case {
        const char* term;
        const char* colorterm;
        TerminalStyle style;
    };
    // The values are 24-bit colour, Linux console and background erase, the last keeping its
    // default where it is left out. COLORTERM matches in any letter case, and "yes" does not turn
    // on 24-bit colour. A TERM of "linux" counts alone or before a hyphen, so "linuxish" is an
    // ordinary terminal, while both "screen" names are taken to lack background erase.
    const std::vector<Case> cases = {
        {"xterm-256color", "", {false, false}},
        {"xterm-256color", "truecolor", {true, false}},
        {"tmux-256color", "24bit", {true, false}},
        {"xterm-kitty", "TrueColor", {true, false}},
        {"screen", "yes", {false, false, false}},
        {"screen.xterm-256color", "", {false, false, false}},
        {"linux", "", {false, true}},
        {"linux-16color", "", {false, true}},
        {"linuxish", "", {false, false}},
        {"", "", {false, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(style_for(c.term, c.colorterm), c.style) << c.term << " / " << c.colorterm;
}

}  // namespace
}  // namespace orbical
