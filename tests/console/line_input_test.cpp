/*
 * Runs the console's read_line against a scripted terminal: the keys are queued first, read_line
 * takes them until Enter, and the tests compare the text returned, the screen rows, the cursor and
 * the bells. The fixture gives each test a blank screen to start from. A script that runs out
 * while a key is awaited ends in KeysExhausted, which two tests expect on purpose, to look at the
 * screen as it stands during the wait.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/key.h"
#include "console/text_console.h"
#include "doubles/key_script.h"
#include "doubles/scripted_terminal.h"
#include "support/case_name.h"
#include "support/screen_text.h"

namespace orbical {
namespace {

using test::concat;
using test::Keys;
using test::KeysExhausted;
using test::screen_matches;
using test::ScriptedTerminal;
using test::text_rows;
using test::typed;

const Key left = keys::left;
const Key home = keys::home;
const Key del = keys::del;
const Key ins = keys::insert;
const Key up = keys::up;

// A cleared screen in the normal colours with the cursor hidden, as the screens leave it.
class LineInput : public ::testing::Test {
protected:
    LineInput() {
        console.set_colour(7, 1);
        console.clear_screen();
        // The cursor shows while a line is typed; hidden here, it must be hidden again after the
        // read.
        console.set_cursor_shape(false);
    }
    // The prompt "? " starts at row and column, so typed text begins two columns further on.
    std::string read(int row, int column, const Keys& script) {
        console.move_cursor(row, column);
        terminal.add_keys(script);
        return console.read_line();
    }
    std::string row(int r) const { return text_rows(console.frame())[r - 1]; }

    // Must stay declared before console, which is built from it: members are initialised in
    // declaration order.
    ScriptedTerminal terminal;
    TextConsole console{terminal};
};

struct LineCase {
    const char* name;
    int row, column;
    Keys keys;
    std::string result;
    std::map<int, std::string> rows;  // every row not listed stays blank
    // Where the cursor stands after Enter. From row 24, column 79, the first character and then
    // Enter each scroll a row: the prompt ends in row 22, the digit in row 23 and the cursor in
    // row 24, column 1.
    int end_row, end_column;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class LineInputCases : public LineInput, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineInputCases, EchoesAndReturnsTheLine) {
    const LineCase& c = GetParam();
    EXPECT_EQ(read(c.row, c.column, c.keys), c.result);
    // Going through every row also catches stray echo and unwanted scrolling.
    for (int r = 1; r <= screen_rows; ++r) {
        const auto listed = c.rows.find(r);
        EXPECT_EQ(row(r), listed == c.rows.end() ? "" : listed->second) << "row " << r;
    }
    EXPECT_EQ(console.cursor_row(), c.end_row);
    EXPECT_EQ(console.cursor_column(), c.end_column);
    EXPECT_FALSE(console.frame().cursor.visible);
    EXPECT_EQ(terminal.bells(), 0);
}

// With the two columns of "? " these fill a row exactly to column 80; Enter must then move down
// one row, not two.
const std::string a78(78, 'a');

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, LineInputCases,
    ::testing::Values(
    LineCase{"DigitThenEnter", 5, 1, typed("5\r"), "5", {{5, "? 5"}}, 6, 1},
    LineCase{"EnterAlone", 5, 10, typed("\r"), "", {{5, "         ?"}}, 6, 1},
    LineCase{"RefusedLineAsksAgainOnTheFollowingRow", 5, 1, typed("1,2\r3\r"), "3",
             {{5, "? 1,2"}, {7, "Recommencer depuis le début"}, {8, "? 3"}}, 9, 1},
    LineCase{"TextAfterClosingQuoteRefused", 5, 1, typed("\"a\" b\r\"a, b\"\r"), "a, b",
             {{5, "? \"a\" b"}, {7, "Recommencer depuis le début"}, {8, "? \"a, b\""}}, 9, 1},
    LineCase{"DeletingBlanksWhatTheLineNoLongerCovers", 5, 1,
             concat({typed("abcdef"), {home, del, del}, typed("\r")}), "cdef", {{5, "? cdef"}}, 6, 1},
    LineCase{"InsertingShiftsTheRest", 5, 1, concat({typed("ace"), {left, left, ins}, typed("b\r")}),
             "abce", {{5, "? abce"}}, 6, 1},
    LineCase{"EscapeErasesTheShownLine", 5, 1, typed("abc\x1Bz\r"), "z", {{5, "? z"}}, 6, 1},
    LineCase{"EnterFromInsideTheLineEndsAfterIt", 5, 1,
             concat({typed(std::string(90, 'b')), {home}, typed("\r")}), std::string(90, 'b'),
             {{5, "? " + std::string(78, 'b')}, {6, std::string(12, 'b')}}, 7, 1},
    LineCase{"LineEndingInColumn80GivesOneLineEnd", 5, 1, typed(a78 + "\r"), a78,
             {{5, "? " + a78}}, 6, 1},
    LineCase{"PromptInColumn79TypesOnTheNextRow", 5, 79, typed("5\r"),
             "5", {{5, std::string(78, ' ') + "?"}, {6, "5"}}, 7, 1},
    LineCase{"PromptEndingOnRow24ScrollsForTheFirstCharacter", 24, 79, typed("5\r"), "5",
             {{22, std::string(78, ' ') + "?"}, {23, "5"}}, 24, 1},
    LineCase{"BackspaceAcrossTheRowBoundary", 5, 1,
             concat({typed(std::string(79, 'c')), typed("\b\b\r")}), std::string(77, 'c'),
             {{5, "? " + std::string(77, 'c')}}, 6, 1}),
    test::by_case_name);
// clang-format on

TEST_F(LineInput, LongLineWrapsScrollsAndStaysRightWhenEdited) {
    console.move_cursor(23, 50);
    console.write_text("Votre choix : ");
    std::string typed_digits;
    for (int i = 0; i < 100; ++i) typed_digits += static_cast<char>('0' + i % 10);
    // Typing starts in column 67, so the 100 digits take 14, 80 and 6 columns, the last six after
    // a scroll. Deleting the first digit pulls one back across both row ends, leaving 14, 80 and
    // 5.
    const std::string result =
        read(23, 65, concat({typed(typed_digits), {home, del}, typed("\r")}));
    EXPECT_EQ(result, typed_digits.substr(1));
    EXPECT_TRUE(screen_matches(console.frame(), "read_line_wrapped.txt"));
    EXPECT_EQ(console.cursor_row(), 24);
    EXPECT_EQ(console.cursor_column(), 1);
}

TEST_F(LineInput, TypingShowsTheCursorInTheLineInTheCurrentColours) {
    console.set_colour(14, 1);
    // Without Enter the read stops in mid-line: "abc" fills columns 3 to 5, and two Lefts bring
    // the cursor from column 6 back to 4.
    EXPECT_THROW(read(5, 1, concat({typed("abc"), {left, left}})), KeysExhausted);
    const Frame& shown = terminal.last_presented();
    EXPECT_EQ(test::screen_row(shown, 5).substr(0, 5), "? abc");
    EXPECT_TRUE(shown.cursor.visible);
    EXPECT_EQ(shown.cursor.row, 5);
    EXPECT_EQ(shown.cursor.column, 4);
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(shown.at(5, c).foreground, 14) << c;
}

TEST_F(LineInput, RefusedKeysBeepAndTheLineStopsAt255) {
    // The 256th x, Up and F1 all leave the text unchanged, yet the whole script counts two bells,
    // not three.
    const std::string result = read(
        5, 1, concat({typed(std::string(256, 'x')), {up, extended_key(scan::f1)}, typed("\r")}));
    EXPECT_EQ(result, std::string(255, 'x'));
    EXPECT_EQ(terminal.bells(), 2);
}

TEST_F(LineInput, CtrlCWritesTheBreakAndEndsOnAKey) {
    // Left puts the cursor on the 2, yet the break is written after the whole line. The z is the
    // key that ends the program, so none is left over.
    EXPECT_THROW(read(5, 1, concat({typed("12"), {left, keys::ctrl_c}, typed("z")})), ProgramEnd);
    EXPECT_EQ(row(5), "? 12*Rupture*");
    EXPECT_EQ(row(6), "Appuyez sur une touche pour retourner au système");
    EXPECT_EQ(terminal.keys_left(), 0u);
    EXPECT_EQ(terminal.last_presented(), console.frame());
}

TEST_F(LineInput, CtrlCWaitsForTheKeyBeforeEnding) {
    // With no key after Ctrl-C the wait itself fails, which shows that the message was presented
    // before it. Index 5 is row 6.
    EXPECT_THROW(read(5, 1, concat({typed("1"), {keys::ctrl_c}})), KeysExhausted);
    EXPECT_EQ(test::text_rows(terminal.last_presented())[5],
              "Appuyez sur une touche pour retourner au système");
}

}  // namespace
}  // namespace orbical
