/*
 * Drives a TextConsole on a scripted terminal and checks the cells, cursor, colours, sounds and
 * virtual time that result. The writing and control tests are tables: each case starts from a
 * screen with marked rows, places the cursor, writes, and is compared with the values it lists.
 * The colour and sound tests start from a console without markers. The sound tests read the
 * terminal's record and its clock, which moves only when something sleeps on it, so waits can be
 * checked to the fraction of a second and take no real time.
 */
#include "console/text_console.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "doubles/scripted_terminal.h"
#include "support/case_name.h"
#include "support/screen_text.h"

namespace orbical {
namespace {

using test::ScriptedTerminal;
using test::SoundEvent;
using test::text_rows;

// A console whose rows carry their numbers ("r01" ... "r24", and "row 25" on row 25), so
// that a test sees every row that moved or changed.
class MarkedConsole : public ::testing::Test {
protected:
    // Uses write_text and not write_line, because a line end on row 24 would scroll the markers
    // just written. The cursor is left behind "row 25", so a test has to move it before it writes.
    MarkedConsole() {
        console.clear_screen();
        for (int r = 1; r <= window_rows; ++r) {
            console.move_cursor(r, 1);
            console.write_text(marker(r));
        }
        console.move_cursor(25, 1);
        console.write_text("row 25");
    }
    // Rows past the window give an empty text. That makes marker(r + scrolled) right for the rows
    // that scroll in: after one scroll, row 24 asks for marker(25) and expects a blank row.
    static std::string marker(int row) {
        return row > window_rows ? "" : (row < 10 ? "r0" : "r") + std::to_string(row);
    }

    // Has to stay ahead of the console, which is built on it: members are initialised in the order
    // of their declaration.
    ScriptedTerminal terminal;
    TextConsole console{terminal};
};

// One step of a WriteCase. The text and line kinds use only codes, move uses only row and column,
// and zone uses none of them.
struct Op {
    enum class Kind { text, line, zone, move } kind;
    std::string codes;
    int row = 0, column = 0;
};
Op text(std::string codes) {
    return {Op::Kind::text, std::move(codes)};
}
Op line(std::string codes) {
    return {Op::Kind::line, std::move(codes)};
}
Op zone() {
    return {Op::Kind::zone, {}};
}
Op move(int row, int column) {
    return {Op::Kind::move, {}, row, column};
}

// One row of the writing table: a start position, the steps to take, and the screen and cursor
// expected after them.
struct WriteCase {
    const char* name;
    int row, column;  // where the cursor stands first
    std::vector<Op> ops;
    // Keyed by the row's number after any scrolling: "end" written on row 24 with a line end is
    // listed under 23. A row left out of the map is still checked, against its marker or "row 25".
    std::map<int, std::string> rows;  // rows that change, in UTF-8
    int scrolled;                     // rows the text window moved up by
    int end_row, end_column;          // 81 for the pending wrap
};

// GoogleTest finds this overload through the argument's namespace and uses it to print a failing
// case by name instead of by its bytes.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class Writing : public MarkedConsole, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(Writing, PlacesTextByTheTeletypeRules) {
    const WriteCase& c = GetParam();
    // The fixture leaves the cursor on row 25, so the start position is set before the first step.
    console.move_cursor(c.row, c.column);
    for (const Op& op : c.ops) {
        switch (op.kind) {
            case Op::Kind::text:
                console.write_text(op.codes);
                break;
            case Op::Kind::line:
                console.write_line(op.codes);
                break;
            case Op::Kind::zone:
                console.next_zone();
                break;
            case Op::Kind::move:
                console.move_cursor(op.row, op.column);
                break;
        }
    }
    // The rows compared here carry no trailing blanks: TabToColumnNine expects "" for row 5, where
    // the tab has put blanks over "r05".
    const auto rows = text_rows(console.frame());
    for (int r = 1; r <= screen_rows; ++r) {
        const auto changed = c.rows.find(r);
        // A listed row wins, even row 25. Otherwise row 25 must be untouched, since it lies
        // outside the scrolling window, and a window row must show the marker that moved into it:
        // with scrolled at 1, row 5 expects "r06".
        const std::string expected = changed != c.rows.end() ? changed->second
                                     : r == 25               ? "row 25"
                                                             : marker(r + c.scrolled);
        EXPECT_EQ(rows[r - 1], expected) << "row " << r;
    }
    EXPECT_EQ(console.cursor_row(), c.end_row);
    EXPECT_EQ(console.cursor_column(), c.end_column);
    // The console reports a pending wrap as column 81, which is no place on the screen, so the
    // frame's cursor is held at column 80.
    EXPECT_EQ(console.frame().cursor.column, std::min(c.end_column, screen_columns));
}

// A hundred characters are one full row and 20 more, so a text begun in column 1 ends with the
// cursor in column 21 of the next row. The running digits show a character lost or doubled at the
// wrap.
const std::string digits100 = [] {
    std::string s;
    for (int i = 0; i < 100; ++i) s += static_cast<char>('0' + i % 10);
    return s;
}();
// A full row of dots shows exactly which cells a zone step blanks. Zones begin at columns 1, 15,
// 29, 43 and 57: from column 20 the step blanks the nine cells 20 to 28 and stops at 29, while
// from 57 on it becomes a line end.
const std::string dots(80, '.');

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, Writing,
    ::testing::Values(
    WriteCase{"FourEightyCharacterTextsFillRowsOneToFour", 1, 1,
              {text(std::string(80, 'A')), text(std::string(80, 'B')), text(std::string(80, 'C')),
               text(std::string(80, 'D'))},
              {{1, std::string(80, 'A')}, {2, std::string(80, 'B')}, {3, std::string(80, 'C')},
               {4, std::string(80, 'D')}},
              0, 4, 81},
    WriteCase{"WriteLineOfEightyFillsOneRow", 4, 1, {line(std::string(80, 'X'))},
              {{4, std::string(80, 'X')}}, 0, 5, 1},
    WriteCase{"FifteenAtColumnSeventyStartsOnNextRow", 3, 70, {text("ABCDEFGHIJKLMNO")},
              {{4, "ABCDEFGHIJKLMNO"}}, 0, 4, 16},
    WriteCase{"ElevenAtColumnSeventyFits", 3, 70, {text("ABCDEFGHIJK")},
              {{3, "r03" + std::string(66, ' ') + "ABCDEFGHIJK"}}, 0, 3, 81},
    WriteCase{"LongTextFromColumnOneWraps", 2, 1, {text(digits100)},
              {{2, digits100.substr(0, 80)}, {3, digits100.substr(80)}}, 0, 3, 21},
    WriteCase{"LongTextElsewhereStartsOnNextRowThenWraps", 2, 5, {text(digits100)},
              {{3, digits100.substr(0, 80)}, {4, digits100.substr(80)}}, 0, 4, 21},
    WriteCase{"EmptyTextKeepsPendingWrap", 6, 1, {text(std::string(80, 'E')), text(""), text("F")},
              {{6, std::string(80, 'E')}, {7, "F07"}}, 0, 7, 2},
    WriteCase{"EmptyLineIsOnlyALineEnd", 6, 2, {line("")}, {}, 0, 7, 1},
    WriteCase{"LineEndOnRow24Scrolls", 24, 1, {line("end")}, {{23, "end"}}, 1, 24, 1},
    WriteCase{"LineEndOnRow25ScrollsTheWindowOnly", 25, 10, {line("x")}, {{25, "row 25   x"}}, 1,
              24, 1},
    WriteCase{"WrapFromRow24Scrolls", 24, 1, {text(std::string(80, 'W')), text("v")},
              {{23, std::string(80, 'W')}, {24, "v"}}, 1, 24, 2},
    WriteCase{"WrapFromRow25GoesToRow24", 25, 1, {text(std::string(80, 'Z')), text("y")},
              {{24, "y"}, {25, std::string(80, 'Z')}}, 1, 24, 2},
    WriteCase{"GlyphCodesAreWritten", 5, 10, {text("AB\x08\x01\x10\x11\x7F\x1B\xDB")},
              {{5, "r05      AB◘☺►◄⌂←█"}}, 0, 5, 19},
    WriteCase{"TabToColumnNine", 5, 1, {text("\t")}, {{5, ""}}, 0, 5, 9},
    WriteCase{"TabWritesAtLeastOneBlank", 5, 9, {text("\tx")},
              {{5, "r05" + std::string(13, ' ') + "x"}},
              0, 5, 18},
    WriteCase{"TabFromColumn80EndsInPendingWrap", 5, 80, {text("\t")}, {}, 0, 5, 81},
    WriteCase{"FormFeedClearsTheWindowOnly", 10, 40, {text("\x0C")}, {}, 24, 1, 1},
    WriteCase{"ZoneFromColumnOne", 5, 1, {text(dots), move(5, 1), zone()},
              {{5, std::string(14, ' ') + dots.substr(14)}}, 0, 5, 15},
    WriteCase{"ZoneFromColumn20WritesNineBlanks", 5, 1, {text(dots), move(5, 20), zone()},
              {{5, dots.substr(0, 19) + std::string(9, ' ') + dots.substr(28)}}, 0, 5, 29},
    WriteCase{"ZoneFromColumn56ReachesLastZone", 5, 1, {text(dots), move(5, 56), zone()},
              {{5, dots.substr(0, 55) + " " + dots.substr(56)}}, 0, 5, 57},
    WriteCase{"ZoneFromColumn57IsALineEnd", 5, 1, {text(dots), move(5, 57), zone()}, {{5, dots}},
              0, 6, 1},
    WriteCase{"ZoneFromColumn70IsALineEnd", 5, 1, {text(dots), move(5, 70), zone()}, {{5, dots}},
              0, 6, 1},
    WriteCase{"ZoneFromPendingWrapIsOneLineEnd", 5, 1, {text(dots), zone()}, {{5, dots}}, 0, 6, 1},
    WriteCase{"ZoneAtColumnOneOfRow24WritesBlanks", 24, 1, {zone()}, {{24, ""}}, 0, 24, 15}),
    test::by_case_name);
// clang-format on

struct ControlCase {
    const char* name;
    // Written to the console as a text of this single character.
    int code;
    int row, column;
    // Where the cursor must stand afterwards. The cases at the edges repeat the start position
    // when the move has nowhere to go, as for Up on row 1 or Down on row 24.
    int end_row, end_column;
};

void PrintTo(const ControlCase& c, std::ostream* os) {
    *os << c.name;
}

class Controls : public MarkedConsole, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(Controls, MoveTheCursorAndWriteNothing) {
    const ControlCase& c = GetParam();
    console.move_cursor(c.row, c.column);
    // A copy, taken after the cursor move, so that the comparison below fails if the control
    // changes the code or colours of a cell.
    const Frame before = console.frame();
    console.write_text(std::string(1, static_cast<char>(c.code)));
    EXPECT_EQ(console.frame().cells, before.cells);
    EXPECT_EQ(console.cursor_row(), c.end_row);
    EXPECT_EQ(console.cursor_column(), c.end_column);
    // Code 7 must ring once and the others not at all. The count covers the fixture's set-up too,
    // which writes only plain text.
    EXPECT_EQ(terminal.bells(), c.code == 7 ? 1 : 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Codes, Controls,
    ::testing::Values(ControlCase{"BellOnly", 7, 5, 10, 5, 10},
                  ControlCase{"LineFeed", 10, 5, 10, 6, 1},
                  ControlCase{"CarriageReturn", 13, 5, 10, 6, 1},
                  ControlCase{"Home", 11, 10, 40, 1, 1},
                  ControlCase{"RightInRow", 28, 5, 10, 5, 11},
                  ControlCase{"RightWrapsToNextRow", 28, 5, 80, 6, 1},
                  ControlCase{"RightStaysAtEndOfRow24", 28, 24, 80, 24, 80},
                  ControlCase{"RightStaysAtEndOfRow25", 28, 25, 80, 25, 80},
                  ControlCase{"LeftInRow", 29, 5, 10, 5, 9},
                  ControlCase{"LeftWrapsToPreviousRow", 29, 5, 1, 4, 80},
                  ControlCase{"LeftStaysAtStartOfRow1", 29, 1, 1, 1, 1},
                  ControlCase{"LeftStaysAtStartOfRow25", 29, 25, 1, 25, 1},
                  ControlCase{"Up", 30, 5, 5, 4, 5},
                  ControlCase{"UpStaysOnRow1", 30, 1, 5, 1, 5},
                  ControlCase{"UpStaysOnRow25", 30, 25, 5, 25, 5},
                  ControlCase{"Down", 31, 5, 5, 6, 5},
                  ControlCase{"DownStaysOnRow24", 31, 24, 5, 24, 5},
                  ControlCase{"DownStaysOnRow25", 31, 25, 5, 25, 5}),
    test::by_case_name);
// clang-format on

TEST(ConsoleColours, ClearingAndScrollingFillInTheCurrentColours) {
    ScriptedTerminal terminal;
    TextConsole console{terminal};
    // Kept from before the first colour change, to show at the end that neither the clearing nor
    // the scrolling reached row 25.
    const Cell row25 = console.frame().at(25, 1);
    console.set_colour(7, 1);
    console.clear_screen();
    EXPECT_TRUE(test::colours_are(console.frame(), 1, 24, 7, 1));
    console.set_colour(14, 4);
    EXPECT_TRUE(test::colours_are(console.frame(), 1, 24, 7, 1));  // cells keep theirs
    console.move_cursor(24, 1);
    console.write_line("ab");
    // The line end on row 24 moved the window up by one. Old rows 2 to 23 are now 1 to 22 with
    // their colours 7, 1. The written row is now 23: "ab" has 14, 4, while column 3 behind it
    // keeps 7, 1. Row 24 is new and takes the colours set last.
    EXPECT_TRUE(test::colours_are(console.frame(), 1, 22, 7, 1));
    EXPECT_EQ(console.frame().at(23, 1), (Cell{'a', 14, 4}));
    EXPECT_EQ(console.frame().at(23, 3), (Cell{' ', 7, 1}));
    EXPECT_TRUE(test::colours_are(console.frame(), 24, 24, 14, 4));
    for (int c = 1; c <= screen_columns; ++c) EXPECT_EQ(console.frame().at(25, c), row25);
}

TEST_F(MarkedConsole, ReadCellGivesCodesWithCodeZeroAsBlank) {
    console.move_cursor(5, 1);
    // The length is given because the text begins with code 0, where a plain literal would be
    // taken to end.
    console.write_text(std::string("\0\x10", 2));
    // Moves the cursor away from the cells read below, so that the last two checks show that
    // reading leaves it in place.
    console.move_cursor(7, 30);
    // The frame keeps the code 0 as it was written; only read_cell turns it into 32.
    EXPECT_EQ(console.frame().at(5, 1).code, 0);
    EXPECT_EQ(console.read_cell(5, 1), 32);
    EXPECT_EQ(console.read_cell(5, 2), 16);
    EXPECT_EQ(console.read_cell(5, 4), 32);  // blank since the clearing
    EXPECT_EQ(console.read_cell(25, 1), 'r');
    EXPECT_EQ(console.cursor_row(), 7);
    EXPECT_EQ(console.cursor_column(), 30);
}

class ConsoleSound : public ::testing::Test {
protected:
    // Returns a copy, so a list taken in a test does not grow with later sounds.
    std::vector<SoundEvent> sounds() const { return terminal.sounds(); }

    ScriptedTerminal terminal;
    TextConsole console{terminal};
};

// Durations are in ticks, 18.2 to the second, so the three tones last 1 s, 0.5 s and 0.1 s. The
// first call finds nothing sounding and returns at time 0; the second sleeps until 1.0 and the
// third until 1.5, the end of the tone before.
TEST_F(ConsoleSound, TonesInARowEachWaitForThePreviousToEnd) {
    console.tone(440, 18.2f);
    EXPECT_NEAR(terminal.seconds(), 0.0, 1e-6);
    console.tone(550, 9.1f);
    EXPECT_NEAR(terminal.seconds(), 1.0, 1e-6);
    console.tone(660, 1.82f);
    EXPECT_NEAR(terminal.seconds(), 1.5, 1e-6);  // returns while the third one sounds
    const auto s = sounds();
    ASSERT_EQ(s.size(), 3u);
    const double starts[] = {0.0, 1.0, 1.5}, lengths[] = {1.0, 0.5, 0.1};
    const int frequencies[] = {440, 550, 660};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(s[i].kind, SoundEvent::Kind::tone);
        EXPECT_EQ(s[i].frequency, frequencies[i]);
        EXPECT_NEAR(s[i].at, starts[i], 1e-6);
        EXPECT_NEAR(s[i].seconds, lengths[i], 1e-6);
    }
}

// The zero duration is recorded as a silence, not as a tone of no length, and it also drops the
// end time that a later sound would wait for: the third call starts at 0 s, not at 1 s.
TEST_F(ConsoleSound, DurationZeroSilencesAtOnce) {
    console.tone(440, 18.2f);
    console.tone(440, 0.0f);
    console.tone(880, 9.1f);  // nothing left to wait for
    const auto s = sounds();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[1].kind, SoundEvent::Kind::silence);
    EXPECT_EQ(s[2].kind, SoundEvent::Kind::tone);
    EXPECT_NEAR(s[2].at, 0.0, 1e-6);
    EXPECT_NEAR(terminal.seconds(), 0.0, 1e-6);
}

TEST_F(ConsoleSound, BeepWaitsForASoundingTone) {
    // Nothing sounds yet, so this bell comes at 0 s, as does the tone after it. The next beep
    // waits for the tone's 9.1 ticks and comes at 0.5 s; the last comes at the same moment, as a
    // bell leaves nothing to wait for.
    console.beep();
    console.tone(440, 9.1f);
    console.beep();
    console.beep();
    const auto s = sounds();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].kind, SoundEvent::Kind::bell);
    EXPECT_NEAR(s[0].at, 0.0, 1e-6);
    EXPECT_EQ(s[2].kind, SoundEvent::Kind::bell);
    EXPECT_NEAR(s[2].at, 0.5, 1e-6);
    EXPECT_NEAR(s[3].at, 0.5, 1e-6);
}

TEST_F(ConsoleSound, EndProgramStopsASoundingToneAndShowsTheLastScreen) {
    console.write_text("fin");
    console.tone(440, 18.2f);
    // The program ends by an exception. The clock still stands at 0 here, so the tone of one
    // second is sounding and has to be cut off.
    EXPECT_THROW(console.end_program(), ProgramEnd);
    ASSERT_EQ(sounds().size(), 2u);
    EXPECT_EQ(sounds()[1].kind, SoundEvent::Kind::silence);
    EXPECT_NEAR(terminal.seconds(), 0.0, 1e-6);  // no wait for the tone
    // The text just written must have reached the terminal by the time the exception leaves
    // end_program.
    EXPECT_EQ(terminal.last_presented(), console.frame());
}

TEST_F(ConsoleSound, EndProgramAfterTheToneEndedSilencesNothing) {
    console.tone(440, 1.82f);
    // The tone lasts 0.1 s, so moving the virtual clock on by a second puts its end in the past.
    // The one sound recorded is then the tone itself, with no silence after it.
    terminal.sleep_until(terminal.now() + std::chrono::seconds(1));
    EXPECT_THROW(console.end_program(), ProgramEnd);
    EXPECT_EQ(sounds().size(), 1u);
}

}  // namespace
}  // namespace orbical
