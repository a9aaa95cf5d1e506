/*
 * Checks the editing of one input line and the reading of the finished line. The first table
 * presses keys on an empty LineEditor and compares the text, the cursor and the number of refused
 * keys; the second passes complete lines to line_result, which extracts one item and tells whether
 * it stood alone. The two halves share no state. Enter and Ctrl+C are tested apart, since they end
 * the entry instead of editing it.
 */
#include "console/line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/key.h"
#include "doubles/key_script.h"
#include "support/case_name.h"

namespace orbical {
namespace {

using test::concat;
using test::ext;
using test::Keys;
using test::typed;

struct EditCase {
    const char* name;
    // Pressed in order on a new editor, which starts in overwrite mode: after abc and two Lefts
    // the cursor is at 1, so X replaces b and gives aXc.
    Keys keys;
    // Code page 437 bytes, not UTF-8: é is the single byte \x82 and counts as one cursor step.
    std::string text;
    // Counted from 0, so it equals the number of characters before the cursor.
    std::size_t cursor;
    // Counts only presses answered with refused. A key that is accepted without effect, such as
    // Backspace or Left at the start or a function key, leaves it at 0, while Up or Down adds one.
    int refused;
};

// googletest finds this through argument-dependent lookup, so it must stay in the namespace of the
// type. Failures then show the case name instead of the raw bytes of the structure.
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

// Tab writes blanks up to the next multiple of eight: after abc the cursor is at 3, five blanks
// bring it to 8, and z leaves it at 9. From 250 it would reach 256, past the limit of 255, so
// nothing is written and one refusal is counted.
class LineEditing : public ::testing::TestWithParam<EditCase> {};

// Word moves stop at word starts, which in "un deux, trois" are 0, 3 and 9: two Ctrl+Left from the
// end at 14 pass through 9 and stop at 3. With no further word, Ctrl+Right goes to the end of the
// line.
TEST_P(LineEditing, LeavesTextAndCursor) {
    const EditCase& c = GetParam();
    LineEditor editor;
    int refused = 0;
    for (const auto& key : c.keys) {
        const LineKeyResult result = editor.press(key);
        // Either result would end the entry, so the remaining keys of the case would mean nothing;
        // the test stops here.
        ASSERT_NE(result, LineKeyResult::finished);
        ASSERT_NE(result, LineKeyResult::interrupt);
        // The comparison adds 1 or 0.
        refused += result == LineKeyResult::refused;
    }
    EXPECT_EQ(editor.text(), c.text);
    EXPECT_EQ(editor.cursor(), c.cursor);
    EXPECT_EQ(refused, c.refused);
}

// A line at its limit. One more character, or Right at its end, would lengthen it and is refused;
// in overwrite mode a character or a Tab inside it is still taken.
const std::string full(LineEditor::max_length, 'x');

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditing,
    ::testing::Values(
    EditCase{"TypingAppends", typed("abc"), "abc", 3, 0},
    EditCase{"OverwriteByDefault", concat({typed("abc"), ext({scan::left, scan::left}), typed("X")}),
             "aXc", 2, 0},
    EditCase{"InsToggles", concat({typed("abc"), ext({scan::home, scan::insert}), typed("X")}),
             "Xabc", 1, 0},
    EditCase{"InsTwiceOverwritesAgain",
             concat({typed("abc"), ext({scan::home, scan::insert, scan::insert}), typed("X")}),
             "Xbc", 1, 0},
    EditCase{"NationalAndHighCodesAreCharacters", typed("é⌂ ÿ\u00A0"), "\x82\x7F \x98\xFF", 5, 0},
    EditCase{"BackspaceRemovesBeforeCursor",
             concat({typed("abc"), ext({scan::left}), typed("\b")}), "ac", 1, 0},
    EditCase{"BackspaceAtStartDoesNothing", concat({typed("ab"), ext({scan::home}), typed("\b")}),
             "ab", 0, 0},
    EditCase{"DelRemovesAtCursor", concat({typed("abc"), ext({scan::home, scan::del})}), "bc", 0, 0},
    EditCase{"DelAtEndDoesNothing", concat({typed("abc"), ext({scan::del})}), "abc", 3, 0},
    EditCase{"LeftAtStartStays", concat({typed("a"), ext({scan::left, scan::left})}), "a", 0, 0},
    EditCase{"RightInsideMoves", concat({typed("ab"), ext({scan::home, scan::right})}), "ab", 1, 0},
    EditCase{"RightAtEndAddsBlank", concat({typed("ab"), ext({scan::right, scan::right})}), "ab  ",
             4, 0},
    EditCase{"HomeAndEnd", concat({typed("abc"), ext({scan::home, scan::end, scan::left})}), "abc",
             2, 0},
    EditCase{"CtrlLeftToWordStarts",
             concat({typed("un deux, trois"), ext({scan::ctrl_left, scan::ctrl_left})}),
             "un deux, trois", 3, 0},
    EditCase{"CtrlLeftFromInsideWord",
             concat({typed("un deux"), ext({scan::left, scan::ctrl_left, scan::ctrl_left,
                                           scan::ctrl_left})}),
             "un deux", 0, 0},
    EditCase{"CtrlRightToNextWordStarts",
             concat({typed("un deux, trois"),
                   ext({scan::home, scan::right, scan::ctrl_right, scan::ctrl_right})}),
             "un deux, trois", 9, 0},
    EditCase{"CtrlRightAfterLastWordGoesToEnd",
             concat({typed("a1b2 ;;"), ext({scan::home, scan::ctrl_right})}), "a1b2 ;;", 7, 0},
    EditCase{"AccentedLettersAreWordCharacters",
             concat({typed("lé été"), ext({scan::ctrl_left})}), "\x6C\x82 \x82t\x82", 3, 0},
    EditCase{"EscapeErasesAll", concat({typed("abc"), ext({scan::left}), typed("\x1B")}), "", 0, 0},
    EditCase{"CtrlEndErasesToEnd",
             concat({typed("abcdef"), ext({scan::home, scan::right, scan::right, scan::ctrl_end})}),
             "ab", 2, 0},
    EditCase{"TabFromStart", typed("\t"), std::string(8, ' '), 8, 0},
    EditCase{"TabToNextMultipleOfEight", typed("abc\tz"), "abc     z", 9, 0},
    EditCase{"TabOnMultipleAddsEight", typed("abcdefgh\t"), "abcdefgh" + std::string(8, ' '), 16,
             0},
    EditCase{"TabOverwrites", concat({typed("abcdefghij"), ext({scan::home}), typed("\t")}),
             "        ij", 8, 0},
    EditCase{"TabInserts", concat({typed("ab"), ext({scan::home, scan::insert}), typed("\t")}),
             "        ab", 8, 0},
    EditCase{"FunctionKeysIgnored",
             concat({typed("a"), ext({scan::f1, scan::f1 + 9, scan::f11, scan::f12, scan::shift_f1,
                                     scan::ctrl_f1 + 3, scan::alt_f1 + 9, 140})}),
             "a", 1, 0},
    EditCase{"MovesUpAndDownRefused",
             concat({typed("a"), ext({scan::up, scan::down, scan::page_up, scan::page_down})}), "a",
             1, 4},
    EditCase{"AltAndOtherKeysRefused",
             concat({typed("a"), ext({scan::alt_a, scan::alt_q, scan::shift_tab, scan::ctrl_home})}),
             "a", 1, 4},
    EditCase{"ControlCodesRefused", concat({typed("a"), {char_key(1), char_key(10), char_key(26)}}),
             "a", 1, 3},
    EditCase{"LimitRefusesOneMore", typed(full + "yy"), full, 255, 2},
    EditCase{"LimitStillOverwrites", concat({typed(full), ext({scan::home}), typed("y")}),
             "y" + full.substr(1), 1, 0},
    EditCase{"LimitRefusesInsertAndRightAtEnd",
             concat({typed(full), ext({scan::right, scan::home, scan::insert}), typed("y")}), full,
             0, 2},
    EditCase{"TabRefusedWholeWhenItWouldPassLimit", typed(full.substr(0, 250) + "\t"),
             full.substr(0, 250), 250, 1},
    EditCase{"TabOverwritingFullLineTaken", concat({typed(full), ext({scan::home}), typed("\t")}),
             std::string(8, ' ') + full.substr(8), 8, 0}),
    test::by_case_name);
// clang-format on

TEST(LineEditing, EnterFinishesAndCtrlCInterrupts) {
    LineEditor editor;
    EXPECT_EQ(editor.press(keys::enter), LineKeyResult::finished);
    // The same editor still answers keys after it has reported finished.
    EXPECT_EQ(editor.press(keys::ctrl_c), LineKeyResult::interrupt);
}

struct ResultCase {
    const char* name;
    std::string line;
    // Blanks around a plain item are cut and those inside it kept. When the first non-blank is a
    // quote, everything up to the closing quote, or to the end of the line if there is none, is
    // kept as it stands.
    std::string text;
    // False as soon as something other than blanks follows the item: a comma, even with nothing
    // behind it, or text after a closing quote. An empty line is still one item, with empty text.
    bool single_item;
};

void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.name << " [" << c.line << ']';
}

class LineResultRules : public ::testing::TestWithParam<ResultCase> {};

// In "1 ,", the comma ends the item and the blank before it is cut, giving 1 and false. Between
// quotes a comma is ordinary text, and a quote that does not open the item is an ordinary
// character.
TEST_P(LineResultRules, TakesTheItem) {
    const ResultCase& c = GetParam();
    const LineResult result = line_result(c.line);
    // The brackets make leading and trailing blanks visible in a failure.
    EXPECT_EQ(result.text, c.text) << '[' << c.line << ']';
    EXPECT_EQ(result.single_item, c.single_item) << '[' << c.line << ']';
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, LineResultRules,
    ::testing::Values(
    ResultCase{"OneItem", "5", "5", true},
    ResultCase{"EmptyLine", "", "", true},
    ResultCase{"BlanksOnly", "    ", "", true},
    ResultCase{"BlanksAroundAreCut", "  12.5   ", "12.5", true},
    ResultCase{"InnerBlanksKept", "a b  c ", "a b  c", true},
    ResultCase{"CommaEndsTheItem", "1,2", "1", false},
    ResultCase{"BlanksBeforeTheCommaCut", "1 ,", "1", false},
    ResultCase{"CommaAlone", ",", "", false},
    ResultCase{"QuoteInsideIsACharacter", "ab\"c", "ab\"c", true},
    ResultCase{"QuotedTextKeepsCommaAndBlanks", "  \"a, b \"  ", "a, b ", true},
    ResultCase{"EmptyQuotes", "\"\"", "", true},
    ResultCase{"UnclosedQuoteRunsToTheEnd", "\"ab  ", "ab  ", true},
    ResultCase{"TextAfterTheClosingQuote", "\"a\"b", "a", false},
    ResultCase{"CommaAfterTheClosingQuote", "\"a\" ,", "a", false}),
    test::by_case_name);
// clang-format on

}  // namespace
}  // namespace orbical
