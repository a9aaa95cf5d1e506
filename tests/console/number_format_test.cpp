/*
 * Checks how numbers and texts are laid out, first as strings and then on the screen. free_form
 * chooses between fixed and exponent notation by itself, while format_template fills the fields of
 * a template and copies the characters between them. The last tests send both kinds of output
 * through a TextConsole on a scripted terminal, where they differ at the right edge: a free number
 * moves whole to the next row, a formatted one is split.
 */
#include "console/number_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/text_console.h"
#include "doubles/scripted_terminal.h"
#include "support/screen_text.h"

namespace orbical {
namespace {

// write_number adds one blank to the free form; the expected texts below include it.
struct FreeFormSingle {
    float value;
    const char* written;
};

TEST(FreeForm, SinglePrecision) {
    const FreeFormSingle cases[] = {
        {162.0f, " 162 "},
        {-18.0f, "-18 "},
        {0.0f, " 0 "},
        {-0.0f, " 0 "},
        {0.5f, " .5 "},
        {2.25f, " 2.25 "},
        {0.1f, " .1 "},
        {0.0001234f, " .0001234 "},
        {0.00001234f, " 1.234E-05 "},
        {12345678.0f, " 1.234568E+07 "},
        {180.0f, " 180 "},
        {-0.0873f, "-.0873 "},
        {1234567.0f, " 1234567 "},  // seven digits before the point: still fixed
        {10000000.0f, " 1E+07 "},   // eight: the exponent form
        {0.1234567f, " .1234567 "},
        {0.01234567f, " 1.234567E-02 "},
        {9.99999958e-26f, " 1E-25 "},  // the rounding to seven digits carries into the exponent
        {-1.5e-30f, "-1.5E-30 "},
        {3.4e38f, " 3.4E+38 "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(free_form(c.value) + ' ', c.written) << "value " << c.value;
    }
}

struct FreeFormDouble {
    double value;
    const char* form;
};

// The same choice with sixteen digits: 1e15 has sixteen and is written out, 1e16 has seventeen and
// becomes 1D+16. 123456789012345678 is rounded at its sixteenth digit, so ...45678 ends as ...457.
TEST(FreeForm, DoublePrecisionKeepsSixteenDigitsAndWritesD) {
    const FreeFormDouble cases[] = {
        {0.1, " .1"},
        {1.0 / 3.0, " .3333333333333333"},
        {2.0 / 3.0, " .6666666666666666"},
        {-2.5, "-2.5"},
        {0.005, " .005"},
        {1e15, " 1000000000000000"},
        {1e16, " 1D+16"},
        {123456789012345678.0, " 1.234567890123457D+17"},
        {1e100, " 1D+100"},
        {-1e-100, "-1D-100"},
        {static_cast<double>(0.1f),
         " .1000000014901161"},  // a widened single shows its binary value
    };
    for (const auto& c : cases) {
        EXPECT_EQ(free_form(c.value), c.form) << "value " << c.value;
    }
}

struct FieldCase {
    double value;
    const char* field;
    const char* written;
};

// Widening keeps the binary value of the single. 0.005f is slightly below .005 and gives 0.00 in
// #.##, while the double 0.005 gives 0.01.
double single(float value) {
    return value;
}

// The sign uses one of the field's positions. In #.###, five wide, -0.0873 fits only without its
// leading zero, as -.087; -1.0472 needs six positions, so it is written in full behind a % instead
// of being cut. A half rounds up in magnitude: 12.5 in ### gives 13.
TEST(FormatTemplate, NumericFields) {
    const FieldCase cases[] = {
        {single(0.10472f), "#.###", "0.105"},
        {single(-0.0873f), "#.###", "-.087"},
        {single(3.14159f), "#.###", "3.142"},
        {single(-1.0472f), "#.###", "%-1.047"},
        {single(6.0f), "###.##", "  6.00"},
        {single(48.5f), "###.##", " 48.50"},
        {single(-5.5f), "###.##", " -5.50"},
        {single(-0.5f), "###.##", " -0.50"},
        {single(0.0f), "###.##", "  0.00"},
        {single(-123.4f), "###.##", "%-123.40"},
        {single(0.004f), "#.##", "0.00"},
        {0.005, "#.##", "0.01"},
        {single(0.005f), "#.##", "0.00"},
        {single(12.5f), "###", " 13"},
        {single(123.0f), "###.", "123."},
        {single(-123.0f), "####", "-123"},
        {single(0.5f), ".##", ".50"},
        // Carries that add a digit before the point.
        {single(0.9996f), "#.###", "1.000"},
        {single(9.996f), "#.##", "%10.00"},
        {99.995, "###.##", "100.00"},
        // Doubles just below a half: rounded on their sixteen digits, which end in 5.
        {1.005, "#.##", "1.01"},
        {2.675, "#.##", "2.68"},
        {single(0.5f), "#", "1"},
        {single(0.4f), "##", " 0"},
        // A magnitude that rounds to zero is zero: no sign.
        {single(-0.004f), "#.##", "0.00"},
        {-0.0, "#.#", "0.0"},
        {single(0.0f), ".##", ".00"},
        // More than four positions beyond the field: laid out the same way.
        {single(123456.0f), "#.##", "%123456.00"},
        {single(-1234567.0f), "#", "%-1234567"},
        {1e20, "##", "%100000000000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_template(c.field, {c.value}), c.written)
            << "value " << c.value << " in " << c.field;
    }
}

TEST(FormatTemplate, ResultsLineStopsAtTheEndOfTheTemplate) {
    const auto line = "          Longitude de la position de réception --- #.###    ###.##"_cp;
    const auto expected = "          Longitude de la position de réception --- 0.105      6.00"_cp;
    // The second field is six wide, so 6.00 gets two blanks beyond the four of the template. Both
    // values are used up at the end of the template, so it does not start again.
    EXPECT_EQ(format_template(line, {single(0.10472f), single(6.0f)}), expected.str());
}

struct ScanCase {
    const char* name;
    const char* template_text;
    // Numbers and strings may be mixed; they are taken in order, one for each field.
    std::vector<FormatValue> values;
    const char* written;
};

// Literals are copied until a field finds no value left: A#B#C with 5 gives A5B, and C is never
// reached. If values remain at the end, the template starts again, so x#y# with 1, 2, 3 gives x1y2
// and then x3y. With no values at all, even the leading literals are left out.
TEST(FormatTemplate, Scan) {
    const ScanCase cases[] = {
        {"stops before the next field", "A#B#C", {5.0}, "A5B"},
        {"starts again when values remain", "[#]", {1.0, 2.0, 3.0}, "[1][2][3]"},
        {"goes round mid-template", "x#y#", {1.0, 2.0, 3.0}, "x1y2x3y"},
        {"a point not followed by # is literal", "v. #.", {4.0}, "v. 4."},
        {"a lone point before a field is literal", ".x.#", {0.25}, ".x.3"},
        {"a backslash without its pair is literal", "\\ab!", {std::string("Z")}, "\\abZ"},
        {"string field of width 1, empty text", "<!>", {std::string()}, "< >"},
        {"string field of width 1 keeps the first character", "<!>", {std::string("xyz")}, "<x>"},
        {"string field of width 5, long text", "<\\   \\>", {std::string("abcdefg")}, "<abcde>"},
        {"string field of width 5, short text", "<\\   \\>", {std::string("ab")}, "<ab   >"},
        {"string field of width 2", "\\\\", {std::string("abc")}, "ab"},
        {"numbers and texts together", "! = ##", {std::string("N"), 42.0}, "N = 42"},
        // Values of the wrong kind cannot come from the program: the field stays blank.
        {"text in a numeric field", "(#.#)", {std::string("7")}, "(   )"},
        {"number in a string field", "(\\ \\)", {1.0}, "(   )"},
        // A template without a field cannot take a value: its literals once, and no hang.
        {"no field", "abc", {1.0}, "abc"},
        {"no values", "a#b", {}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_template(c.template_text, c.values), c.written) << c.name;
    }
}

TEST(FormatTemplate, CodePageCharactersAreLiterals) {
    // Codes above 127 (é is 130) must not be taken for field characters.
    const auto text = "é#é"_cp;
    EXPECT_EQ(format_template(text, {7.0}), "é7é"_cp.str());
}

class ConsoleNumbers : public ::testing::Test {
protected:
    // Declared before the console, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    test::ScriptedTerminal terminal;
    TextConsole console{terminal};
    void SetUp() override { console.clear_screen(); }
    // Rows and columns count from 1 but string positions from 0, so column 77 is found at index
    // 76.
    std::string row(int r) const { return test::screen_row(console.frame(), r); }
};

TEST_F(ConsoleNumbers, WriteNumberAfterALabelLeavesTwoBlanks) {
    console.write_text("      Azimut = ");
    console.write_number(180.0f);
    // The label fills 15 columns and " 180 " the next five, leaving the cursor at 21. The two
    // blanks before the number are the label's last one and the place of the sign.
    EXPECT_EQ(row(1).substr(0, 21), "      Azimut =  180  ");
    EXPECT_EQ(console.cursor_column(), 21);
}

TEST_F(ConsoleNumbers, WriteNumberMovesToTheNextRowWhenItDoesNotFit) {
    console.move_cursor(1, 77);
    console.write_number(1234.0f);  // " 1234 " needs six columns, four are left
    EXPECT_EQ(row(2).substr(0, 6), " 1234 ");
    // The columns that were too few stay blank: no part of the number is written there.
    EXPECT_EQ(row(1).substr(76), "    ");
}

TEST_F(ConsoleNumbers, WriteFormattedWrapsInsteadOfMoving) {
    console.move_cursor(1, 78);
    console.write_formatted("##.#", {12.5}, false);
    // 12.5 fills the four positions of ##.#, but only columns 78 to 80 remain, so its last digit
    // goes to row 2.
    EXPECT_EQ(row(1).substr(77), "12.");
    EXPECT_EQ(row(2).substr(0, 1), "5");
    EXPECT_EQ(console.cursor_row(), 2);
    EXPECT_EQ(console.cursor_column(), 2);
}

TEST_F(ConsoleNumbers, WriteFormattedEndsTheLineOnlyWhenAsked) {
    // The last argument ends the line, so the 4 starts row 2; without it the cursor stays just
    // behind the text, at column 2.
    console.write_formatted("#", {3.0}, true);
    console.write_formatted("#", {4.0}, false);
    EXPECT_EQ(row(1).substr(0, 2), "3 ");
    EXPECT_EQ(row(2).substr(0, 2), "4 ");
    EXPECT_EQ(console.cursor_row(), 2);
    EXPECT_EQ(console.cursor_column(), 2);
}

}  // namespace
}  // namespace orbical
