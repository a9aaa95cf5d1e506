#include "terminal/renderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "support/case_name.h"
#include "support/latin1.h"
#include "support/vterm_screen.h"

namespace orbical {
namespace {

using test::TerminalColour;
using test::VtermScreen;

constexpr std::string_view begin = "\x1b[?2026h";
constexpr std::string_view end = "\x1b[?2026l";

// What render gives for a body: frames of more than 64 bytes in the synchronized-update
// wrapper, smaller ones as they are.
std::string synced(const std::string& body) {
    if (body.size() <= 64) return body;
    return std::string(begin) + body + std::string(end);
}

Frame filled(int foreground, int background) {
    Frame frame;
    for (auto& row : frame.cells)
        for (auto& cell : row)
            cell = Cell{32, static_cast<std::uint8_t>(foreground),
                        static_cast<std::uint8_t>(background)};
    frame.cursor.visible = false;
    return frame;
}

void put(Frame& frame, int row, int column, std::string_view codes, int foreground = 7,
         int background = 1) {
    for (const char c : codes)
        frame.at(row, column++) =
            Cell{static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(foreground),
                 static_cast<std::uint8_t>(background)};
}

// The PC's colours as the terminal is to show them: an entry of the ANSI palette (SGR 30-37
// and 40-47 give 0-7, SGR 90-97 give 8-15), or the VGA colour.
struct PcColour {
    int pc;
    int ansi;
    int red, green, blue;
};
const std::vector<PcColour> pc_colours = {
    {0, 0, 0, 0, 0},      {1, 4, 0, 0, 170},      {2, 2, 0, 170, 0},      {3, 6, 0, 170, 170},
    {4, 1, 170, 0, 0},    {5, 5, 170, 0, 170},    {6, 3, 170, 85, 0},     {7, 7, 170, 170, 170},
    {8, 8, 85, 85, 85},   {9, 12, 85, 85, 255},   {10, 10, 85, 255, 85},  {11, 14, 85, 255, 255},
    {12, 9, 255, 85, 85}, {13, 13, 255, 85, 255}, {14, 11, 255, 255, 85}, {15, 15, 255, 255, 255},
};

TerminalColour shown_colour(int pc, bool truecolor) {
    const PcColour& c = pc_colours[static_cast<std::size_t>(pc)];
    return truecolor ? TerminalColour::rgb(c.red, c.green, c.blue)
                     : TerminalColour::indexed(c.ansi);
}

// Passes when every cell, the cursor and its visibility show as the frame says, and nothing
// shows beyond column 80; the message names the first difference.
// How the terminal shows a code: its UTF-8 glyph, or what a glyph set sends for it.
using ShownGlyph = std::function<std::string(unsigned char code)>;

::testing::AssertionResult shows(const VtermScreen& screen, const Frame& frame, bool truecolor,
                                 const ShownGlyph& shown_glyph = cp437_glyph_utf8) {
    for (int r = 1; r <= screen_rows; ++r) {
        for (int c = 1; c <= screen.columns(); ++c) {
            const VtermScreen::Cell shown = screen.cell(r, c);
            VtermScreen::Cell expected{" ", {}, {}};
            if (c <= screen_columns) {
                const Cell& cell = frame.at(r, c);
                expected = {shown_glyph(cell.code), shown_colour(cell.foreground, truecolor),
                            shown_colour(cell.background, truecolor)};
            } else {
                expected.foreground = shown.foreground;  // not seen on a blank
            }
            if (shown.glyph != expected.glyph || shown.foreground != expected.foreground ||
                shown.background != expected.background)
                return ::testing::AssertionFailure()
                       << "row " << r << " column " << c << " shows '" << shown.glyph << "' in "
                       << shown.foreground << " on " << shown.background << ", not '"
                       << expected.glyph << "' in " << expected.foreground << " on "
                       << expected.background;
        }
    }
    const VtermScreen::Cursor cursor = screen.cursor();
    if (cursor.visible != frame.cursor.visible)
        return ::testing::AssertionFailure()
               << "the cursor is " << (cursor.visible ? "" : "not ") << "visible";
    if (cursor.visible && (cursor.row != frame.cursor.row || cursor.column != frame.cursor.column))
        return ::testing::AssertionFailure()
               << "the cursor is at " << cursor.row << "," << cursor.column << ", not "
               << frame.cursor.row << "," << frame.cursor.column;
    return ::testing::AssertionSuccess();
}

// A renderer and the terminal it draws on, 25 rows of some width, showing a blue screen (light
// grey on blue, cursor hidden) drawn after a clear, as every screen of the program starts.
struct BlueTerminal {
    TerminalStyle style;
    bool latin1;
    GlyphSet glyphs = latin1 ? GlyphSet::for_charset(test::latin1_bytes) : GlyphSet::utf8();
    Renderer renderer{style, glyphs};
    VtermScreen screen;
    Frame frame = filled(7, 1);

    // A Latin-1 terminal, where lines and blocks come from the DEC special graphics set.
    explicit BlueTerminal(int columns = 80, TerminalStyle terminal_style = {},
                          bool latin1_terminal = false)
        : style(terminal_style),
          latin1(latin1_terminal),
          screen(screen_rows, columns, terminal_style.background_erase) {
        renderer.set_terminal_columns(columns);
        renderer.screen_cleared();
        show();
    }
    // The bytes that bring the terminal to the frame, fed to it (from Latin-1 as UTF-8).
    std::string show() {
        const std::string bytes = renderer.render(frame);
        screen.feed(latin1 ? latin1_as_utf8(bytes) : bytes);
        return bytes;
    }
    ::testing::AssertionResult shows_frame() const {
        if (!latin1) return shows(screen, frame, style.truecolor);
        return shows(screen, frame, style.truecolor, [&](unsigned char code) {
            const Glyph& glyph = glyphs[code];
            const std::string bytes(glyph.view());
            return glyph.set == Glyph::Set::line_drawing ? dec_graphics.at(bytes[0])
                                                         : latin1_as_utf8(bytes);
        });
    }

    static std::string latin1_as_utf8(std::string_view bytes) {
        std::string out;
        for (const char c : bytes) out += utf8_of(static_cast<unsigned char>(c));
        return out;
    }
    // The DEC special graphics characters, as libvterm shows them (≤ and ≥ as slanted ones).
    inline static const std::map<char, std::string> dec_graphics = {
        {'`', "◆"}, {'a', "▒"}, {'f', "°"}, {'g', "±"}, {'j', "┘"}, {'k', "┐"}, {'l', "┌"},
        {'m', "└"}, {'n', "┼"}, {'q', "─"}, {'t', "├"}, {'u', "┤"}, {'v', "┴"}, {'w', "┬"},
        {'x', "│"}, {'y', "⩽"}, {'z', "⩾"}, {'{', "π"}, {'}', "£"}, {'~', "·"},
    };
};

TEST(Renderer, UnchangedFrameSendsNothing) {
    BlueTerminal t;
    EXPECT_EQ(t.show(), "");
    t.frame.cursor = CursorState{10, 20, true, 0, 13};
    EXPECT_NE(t.show(), "");
    EXPECT_EQ(t.show(), "");
}

TEST(Renderer, ChangedCellsAloneAreSentWithTheCheapestMoves) {
    struct Case {
        const char* what;
        std::function<void(Frame&)> change;
        std::string bytes;
    };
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
        {"the top left, where the blue screen left the cursor", [](Frame& f) { put(f, 1, 1, "X"); },
         "X"},
        {"column 1 of another row", [](Frame& f) { put(f, 12, 1, "X"); }, "\x1b[12HX"},
        {"glyphs of control codes, code 0 and code 255",
         [](Frame& f) { put(f, 3, 1, std::string("\x10\x11\x08\x00\xff\xdb", 6)); },
         "\n\n\xe2\x96\xba\xe2\x97\x84\xe2\x97\x98 \xc2\xa0\xe2\x96\x88"},
        {"a long run of blanks is erased",
         [](Frame& f) { put(f, 5, 10, std::string(20, ' '), 7, 4); }, "\x1b[5;10H\x1b[41m\x1b[20X"},
        {"a short one is written", [](Frame& f) { put(f, 5, 10, "   ", 7, 4); },
         "\x1b[5;10H\x1b[41m   "},
        {"blanks from column 1 are erased up to the last one, the cursor left beside what follows",
         [](Frame& f) { put(f, 5, 1, std::string(20, ' ') + "X", 7, 4); },
         "\x1b[5;20H\x1b[41m\x1b[1K X"},
        {"backspaces move the cursor a few cells left",
         [](Frame& f) {
             put(f, 5, 10, "X"), f.cursor = CursorState{5, 8, true, 0, 13};
         },
         "\x1b[5;10HX\b\b\b\x1b[?25h\x1b[2 q"},
    };
    for (const auto& c : cases) {
        BlueTerminal t;
        c.change(t.frame);
        EXPECT_EQ(t.show(), synced(c.bytes)) << c.what;
        EXPECT_TRUE(t.shows_frame()) << c.what;
    }
}

// EL would colour the cells beyond column 80 of a wider terminal: only a terminal known to be
// 80 columns wide has its rows erased to the end.
TEST(Renderer, RowEndsAreErasedToTheEndOnlyOnAnEightyColumnTerminal) {
    for (const int columns : {80, 100}) {
        BlueTerminal t(columns);
        put(t.frame, 5, 61, std::string(20, ' '), 7, 4);
        EXPECT_EQ(t.show(),
                  columns == 80 ? "\x1b[5;61H\x1b[41m\x1b[K" : "\x1b[5;61H\x1b[41m\x1b[20X")
            << columns << " columns";
        EXPECT_TRUE(t.shows_frame()) << columns << " columns";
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
    const std::vector<Case> cases = {
        {"three rows up by ten", 20, 10, 3, "\x1b[10;22r", "\x1b[10M"},
        {"four rows down by nine", 5, 14, 4, "\x1b[5;17r", "\x1b[9L"},
    };
    for (const int columns : {80, 100}) {
        for (const auto& c : cases) {
            BlueTerminal t(columns);
            for (int row = 1; row <= 24; ++row)
                put(t.frame, row, 3, std::string(60, static_cast<char>(0xB0 + row)));
            t.show();
            const Frame before = t.frame;
            t.frame = filled(7, 1);
            for (int k = 0; k < c.count; ++k)
                t.frame.cells[c.to + k - 1] = before.cells[c.from + k - 1];
            const std::string bytes = t.show();
            EXPECT_NE(bytes.find(c.region), std::string::npos) << c.what;
            EXPECT_NE(bytes.find(c.lines), std::string::npos) << c.what;
            EXPECT_LT(bytes.size(), 180u * c.count) << c.what << ": the rows were sent again";
            EXPECT_TRUE(t.shows_frame()) << c.what << ", " << columns << " columns";
            EXPECT_EQ(t.show(), "") << c.what;
        }
    }
}

TEST(Renderer, OnlyFramesOfMoreThanAFewBytesAreSynchronized) {
    BlueTerminal t;
    put(t.frame, 12, 40, "5");
    EXPECT_EQ(t.show(), "\x1b[12;40H5");
    put(t.frame, 12, 1, std::string(80, 'x'));
    const std::string bytes = t.show();
    EXPECT_EQ(bytes.substr(0, begin.size()), begin);
    EXPECT_EQ(bytes.substr(bytes.size() - end.size()), end);
}

TEST(Renderer, CursorFollowsTheModel) {
    // Each step changes the cursor of the frame drawn before it; the bytes are what it costs,
    // and the terminal then shows a steady cursor of that shape.
    using Shape = VtermScreen::Shape;
    struct Step {
        const char* what;
        CursorState cursor;
        std::string bytes;
        Shape shape;
    };
    const std::vector<Step> steps = {
        {"shown as a full block",
         {12, 5, true, 0, 13},
         "\x1b[12;5H\x1b[?25h\x1b[2 q",
         Shape::block},
        {"moved right along its row", {12, 9, true, 0, 13}, "    ", Shape::block},
        {"moved down and left", {20, 2, true, 0, 13}, "\x1b[20;2H", Shape::block},
        {"hidden", {20, 2, false, 0, 13}, "\x1b[?25l", Shape::block},
        {"moved while hidden", {3, 3, false, 0, 13}, "", Shape::block},
        {"shown again where it now is", {3, 3, true, 0, 13}, "\x1b[3;3H\x1b[?25h", Shape::block},
        {"an underline", {3, 3, true, 6, 7}, "\x1b[4 q", Shape::underline},
        {"the MDA underline", {3, 3, true, 12, 13}, "", Shape::underline},
        {"the lower half of a tall cell", {3, 3, true, 7, 13}, "", Shape::underline},
        {"most of the cell", {3, 3, true, 2, 13}, "\x1b[2 q", Shape::block},
        {"in column 80, as after a pending wrap", {3, 80, true, 2, 13}, "\x1b[80G", Shape::block},
        {"hidden again", {3, 80, false, 2, 13}, "\x1b[?25l", Shape::block},
        {"shown as an underline: shown, then shaped",
         {3, 80, true, 6, 7},
         "\x1b[?25h\x1b[4 q",
         Shape::underline},
    };
    BlueTerminal t;
    for (const auto& step : steps) {
        t.frame.cursor = step.cursor;
        EXPECT_EQ(t.show(), step.bytes.empty() ? "" : synced(step.bytes)) << step.what;
        EXPECT_TRUE(t.shows_frame()) << step.what;
        EXPECT_EQ(t.screen.cursor().shape, step.shape) << step.what;
        EXPECT_FALSE(t.screen.cursor().blinking) << step.what;
    }
}

TEST(Renderer, LinuxConsoleGetsItsOwnCursorSizes) {
    struct Case {
        int start, stop;
        std::string size;
    };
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
        EXPECT_NE(bytes.find("\x1b[?25h\x1b[?" + c.size + "c"), std::string::npos)
            << c.start << "-" << c.stop;
        EXPECT_EQ(bytes.find(" q"), std::string::npos);
    }
}

// The 16-colour form uses only the SGR colours every ANSI terminal has.
TEST(Renderer, PcColoursMapToTheTerminalsColours) {
    const auto sgr = [](int pc, bool truecolor, bool foreground) {
        const PcColour& c = pc_colours[static_cast<std::size_t>(pc)];
        if (truecolor)
            return std::string(foreground ? "38" : "48") + ";2;" + std::to_string(c.red) + ";" +
                   std::to_string(c.green) + ";" + std::to_string(c.blue);
        return std::to_string(!foreground  ? 40 + c.ansi
                              : c.ansi < 8 ? 30 + c.ansi
                                           : 90 + c.ansi - 8);
    };
    for (const bool truecolor : {false, true}) {
        for (const auto& c : pc_colours) {
            Renderer renderer(TerminalStyle{truecolor, false});
            renderer.screen_cleared();
            const std::string bytes = renderer.render(filled(c.pc, c.pc & 7));
            const std::string expected =
                "\x1b[" + sgr(c.pc, truecolor, true) + ";" + sgr(c.pc & 7, truecolor, false) + "m";
            EXPECT_EQ(bytes.substr(begin.size() + std::string("\x1b[?25l").size(), expected.size()),
                      expected)
                << "PC colour " << c.pc << (truecolor ? " in 24-bit colour" : "");
        }
    }
}

TEST(Renderer, RedrawClearsThenDrawsEveryCell) {
    Renderer renderer;
    VtermScreen screen(screen_rows, screen_columns);
    Frame frame = filled(7, 1);
    put(frame, 10, 30, "Votre choix");
    screen.feed(renderer.render(frame));
    const std::string bytes = renderer.redraw(frame);
    EXPECT_EQ(bytes.substr(0, begin.size() + 10), std::string(begin) + "\x1b[0m\x1b[H\x1b[J");
    screen.feed("\x1b[H\x1b[31mjunk");  // what the terminal showed besides the frame
    screen.feed(bytes);
    EXPECT_TRUE(shows(screen, frame, false));
    EXPECT_EQ(renderer.render(frame), "");
}

// A new screen (the window cleared) repaints each row that changed whole, the cells that
// stayed as they were too: a font that draws past its cells may have soiled them.
TEST(Renderer, NewScreenRepaintsEachRowThatChangedWhole) {
    // A mark the renderer does not know of, written with the terminal's cursor put back.
    const auto soil = [](VtermScreen& screen, int row, int column) {
        screen.feed(
            "\x1b"
            "7\x1b[" +
            std::to_string(row) + ";" + std::to_string(column) +
            "H?\x1b"
            "8");
    };
    for (const int columns : {80, 100}) {
        BlueTerminal t(columns);
        put(t.frame, 10, 20, "\xdb\xdb\xdb");
        put(t.frame, 11, 5, "Titre");
        t.show();
        ++t.frame.clears;
        put(t.frame, 10, 20, "   ( L )");
        put(t.frame, 10, 60, "x", 14, 1);
        for (const int column : {19, 60, 80}) soil(t.screen, 10, column);
        t.show();
        EXPECT_TRUE(t.shows_frame()) << columns << " columns";
        // The same change without a clear is the change alone.
        put(t.frame, 10, 61, "y", 14, 1);
        EXPECT_EQ(t.show(), "y") << columns << " columns";
    }
}

// Rows erased at once to the end of the screen take row 25 with them; it is drawn again before
// the window's rows, so that the pen is left in the window's colours and a character then
// typed there costs only its colour and itself.
TEST(Renderer, NewScreenErasedToTheEndLeavesThePenInTheWindowsColours) {
    BlueTerminal t;
    for (int column = 1; column <= screen_columns; ++column)
        t.frame.at(screen_rows, column) = Cell{' ', 7, 0};
    for (int row = 10; row <= window_rows; ++row) put(t.frame, row, 1, "Texte d'avant");
    t.show();
    ++t.frame.clears;
    for (int row = 10; row <= window_rows; ++row) put(t.frame, row, 1, "             ");
    put(t.frame, 3, 5, "Titre");
    const std::string repaint = t.show();
    ASSERT_NE(repaint.find("\x1b[J"), std::string::npos) << "the bottom rows erased at once";
    EXPECT_TRUE(t.shows_frame());
    put(t.frame, 3, 10, "7", 14, 1);
    EXPECT_EQ(t.show(), "\x1b[93m7");
}

// Frames of random texts, colours and cursors, one after the other: after each one's bytes the
// terminal shows exactly that frame, on 80 columns or more, in both colour forms, with and
// without background colour erase. The run is the same every time unless --gtest_random_seed
// (or --gtest_shuffle with --gtest_repeat) asks for others.
struct RandomRun {
    const char* name;
    int columns;
    TerminalStyle style;
    bool latin1 = false;
    friend void PrintTo(const RandomRun& run, std::ostream* out) { *out << run.name; }
};
class TerminalShowsEveryFrame : public ::testing::TestWithParam<RandomRun> {};

TEST_P(TerminalShowsEveryFrame, OfARandomRun) {
    const RandomRun& run = GetParam();
    const unsigned seed = static_cast<unsigned>(::testing::UnitTest::GetInstance()->random_seed());
    std::seed_seq seeds{
        seed, static_cast<unsigned>(run.columns), static_cast<unsigned>(run.style.truecolor),
        static_cast<unsigned>(run.style.background_erase), static_cast<unsigned>(run.latin1)};
    std::mt19937 random(seeds);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    BlueTerminal t(run.columns, run.style, run.latin1);
    for (int step = 0; step < 300; ++step) {
        const int edits = pick(0, 6);
        for (int e = 0; e < edits; ++e) {
            const int row = pick(1, 25), column = pick(1, 80);
            const int length = pick(1, 80 - column + 1);
            std::string codes;
            // Texts, or runs of blanks that may be erased.
            const bool blanks = pick(0, 2) == 0;
            for (int k = 0; k < length; ++k)
                codes += static_cast<char>(!blanks && pick(0, 1) ? pick(0, 255) : ' ');
            put(t.frame, row, column, codes, pick(0, 15), pick(0, 7));
        }
        if (pick(0, 4) == 0) {  // a block of rows of the text window moved
            const int count = pick(1, 12), from = pick(1, 25 - count), to = pick(1, 25 - count);
            const Frame before = t.frame;
            for (int k = 0; k < count; ++k) t.frame.cells[to + k - 1] = before.cells[from + k - 1];
        }
        if (pick(0, 9) == 0) ++t.frame.clears;  // a new screen
        t.frame.cursor = CursorState{pick(1, 25), pick(1, 80), pick(0, 3) != 0, pick(0, 13), 13};
        const std::string bytes = t.show();
        ASSERT_TRUE(t.shows_frame()) << "at step " << step << " of seed " << seed;
        // What comes after a frame is written in ASCII.
        const std::size_t dec = bytes.rfind("\x1b(0");
        ASSERT_TRUE(dec == std::string::npos || bytes.rfind("\x1b(B") > dec)
            << "the DEC set is left selected at step " << step << " of seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Renderer, TerminalShowsEveryFrame,
    ::testing::Values(
        RandomRun{"80 columns", 80, {}}, RandomRun{"80 columns, 24-bit colour", 80, {true, false}},
        RandomRun{"80 columns, no background erase", 80, {false, false, false}},
        RandomRun{"80 columns, 24-bit colour, no background erase", 80, {true, false, false}},
        RandomRun{"100 columns", 100, {}},
        RandomRun{"100 columns, 24-bit colour", 100, {true, false}},
        RandomRun{"100 columns, no background erase", 100, {false, false, false}},
        RandomRun{"100 columns, 24-bit colour, no background erase", 100, {true, false, false}},
        RandomRun{"80 columns, Latin-1", 80, {}, true},
        RandomRun{"100 columns, Latin-1", 100, {}, true}),
    test::by_case_name);

// Lines switch to the DEC set and back only where a glyph needs it: blanks, capitals and
// digits show the same in both.
TEST(Renderer, DecSetIsSelectedOnlyWhereNeeded) {
    BlueTerminal t(80, {}, true);
    put(t.frame, 1, 1, "\xC9\xCD A \xCD\xBBr\x82");  // ╔═ A ═╗r é
    const std::string bytes = t.show();
    EXPECT_NE(bytes.find("\x1b(0lq A qk\x1b(Br\xE9"), std::string::npos)
        << ::testing::PrintToString(bytes);
    EXPECT_TRUE(t.shows_frame());
    EXPECT_EQ(t.show(), "");
}

}  // namespace
}  // namespace orbical
