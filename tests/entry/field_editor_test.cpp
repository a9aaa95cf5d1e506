/*
 * Checks the one-line field editor at two levels: FieldEditorState, which takes keys through press
 * and holds the text and cursor without a console, and edit_field, which draws the field, sounds
 * the tones and returns the text with the key that ended it. The editing cases send each script
 * through both levels, so the two must agree. Scripts that leave the field open end in
 * Outcome::waiting or a KeysExhausted exception, and those that close it must return. A last group
 * of cases switches the colour once the field is open, to see which cells are written again.
 */
#include "entry/field_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "console/key.h"
#include "entry/field_editor_state.h"
#include "support/case_name.h"
#include "support/program_run.h"
#include "support/screen_text.h"

namespace orbical {
namespace {

using test::concat;
using test::ext;
using test::Keys;
using test::Outcome;
using test::ProgramRun;
using test::typed;
using Tones = std::vector<std::pair<int, double>>;

constexpr int field_row = 11;
// Fields here have at most four cells, so with a neighbour on either side the tests use columns 59
// to 64.
constexpr int field_column = 60;

// Makes character keys from bare codes, for those that cannot be written as ordinary text. They
// stay character keys even for codes such as 7 or 10, so the editor has to refuse them by value.
Keys codes(std::initializer_list<int> character_codes) {
    Keys out;
    for (const int c : character_codes) out.push_back(char_key(c));
    return out;
}

// The field's cells as they show on screen, in UTF-8.
std::string field_cells(const Frame& frame, int length) {
    return test::cell_glyphs(frame, field_row, field_column, length);
}

void press_all(FieldEditorState& field, const Keys& script) {
    for (const Key key : script) field.press(key);
}

// Keys that leave the field open: the state machine and the screen after them.
struct EditingCase {
    const char* name;
    int length;
    std::string initial;
    Keys script;
    std::string text;   // T, in code page 437 codes
    // It can be one more than the length: a full field of four cells has its cursor at 5.
    int cursor;         // P, 1-based
    // It differs from the text in two ways: dots fill the cells after the text, and a code shows
    // as its glyph, so 127 appears as ⌂.
    std::string cells;  // the field on screen, UTF-8
    // The expected tones in the order of the keys; an empty list means that the script must be
    // silent.
    Tones tones;
};

// The cursor opens on the first cell and typing overwrites, so "3" turns "12" into "32". A full
// field is noticed before the code is examined: code 200 there sounds 262, while a refused code
// sounds 433 when there is room. In the Escape case "9" gives "92", End and "7" give "927", and
// Escape restores "12". The last case presses eight keys but expects seven tones, because Insert
// is silent; its '1' is an extended key whose scan code happens to be that of a digit.
const std::vector<EditingCase> editing_cases = {
    {"typed character overwrites the cell under the cursor",
     4,
     "12",
     typed("3"),
     "32",
     2,
     "32..",
     {}},
    {"End then a character appends",
     4,
     "12",
     concat({ext({scan::end}), typed("5")}),
     "125",
     4,
     "125.",
     {}},
    {"full field refuses a character and Right",
     4,
     "",
     concat({typed("1234"), typed("5"), ext({scan::right})}),
     "1234",
     5,
     "1234",
     {{262, 1.2}, {220, 1.5}}},
    {"full field sounds the full tone even for a code outside the range",
     2,
     "12",
     concat({ext({scan::end}), codes({200, 1})}),
     "12",
     3,
     "12",
     {{262, 1.2}, {262, 1.2}}},
    {"Delete on the first cell pulls the rest left",
     4,
     "123",
     ext({scan::del}),
     "23",
     1,
     "23..",
     {}},
    {"Delete after the text is refused",
     4,
     "123",
     ext({scan::end, scan::del}),
     "123",
     4,
     "123.",
     {{220, 1.5}}},
    {"Backspace after the text removes the last character",
     4,
     "123",
     concat({ext({scan::end}), Keys{keys::backspace}}),
     "12",
     3,
     "12..",
     {}},
    {"Backspace in the middle removes the character before the cursor",
     4,
     "123",
     concat({ext({scan::right, scan::right}), Keys{keys::backspace}}),
     "13",
     2,
     "13..",
     {}},
    {"Backspace on the first cell is refused",
     4,
     "123",
     Keys{keys::backspace},
     "123",
     1,
     "123.",
     {{220, 1.5}}},
    {"Right stops on the cell after the text",
     4,
     "12",
     ext({scan::right, scan::right, scan::right}),
     "12",
     3,
     "12..",
     {{220, 1.5}}},
    {"Left stops on the first cell",
     4,
     "12",
     ext({scan::right, scan::left, scan::left}),
     "12",
     1,
     "12..",
     {{131, 1.6}}},
    {"empty field refuses Left, Right, Delete and Backspace; End stays put",
     2,
     "",
     concat({ext({scan::left, scan::right, scan::del}), Keys{keys::backspace}, ext({scan::end})}),
     "",
     1,
     "..",
     {{131, 1.6}, {220, 1.5}, {220, 1.5}, {220, 1.5}}},
    {"Tab and Shift+Tab off the first cell are refused",
     4,
     "12",
     concat({ext({scan::right}), Keys{keys::tab}, ext({scan::shift_tab})}),
     "12",
     2,
     "12..",
     {{160, 1.6}, {160, 1.6}}},
    {"Escape brings the initial text back, cursor on the first cell",
     4,
     "12",
     concat({typed("9"), ext({scan::end}), typed("7"), Keys{keys::escape}}),
     "12",
     1,
     "12..",
     {}},
    {"signs and full stops are plain characters", 4, "", typed("-5.5"), "-5.5", 5, "-5.5", {}},
    {"codes 32, 127, 128 and 159 are accepted",
     4,
     "",
     codes({32, 127, 128, 159}),
     "\x20\x7f\x80\x9f",
     5,
     " ⌂Çƒ",
     {}},
    {"control codes and codes above 159 are refused, none acts as a control", 4, "1",
     codes({1, 7, 10, 15, 28, 29, 31, 160, 255}), "1", 1, "1...", Tones(9, {433, 1.2})},
    {"other extended keys are refused, even those whose scan code is a digit; Insert is silent", 4,
     "12",
     ext({scan::home, scan::up, scan::down, scan::page_up, scan::f1, scan::insert, '1',
          scan::ctrl_end}),
     "12", 1, "12..", Tones(7, {220, 1.2})},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const EditingCase& c, std::ostream* os) {
    *os << c.name;
}

class FieldEditorEditing : public ::testing::TestWithParam<EditingCase> {};

TEST_P(FieldEditorEditing, TextCursorCellsAndTones) {
    const EditingCase& c = GetParam();

    // First the state machine alone, with no console involved, so a failure here points to the
    // editing rules and not to the drawing.
    FieldEditorState field(c.length, c.initial);
    press_all(field, c.script);
    EXPECT_EQ(field.text(), c.text);
    EXPECT_EQ(field.cursor(), c.cursor);
    EXPECT_FALSE(field.done());

    ProgramRun run(c.script);
    // No colour is passed to edit_field, so it must draw with the current one; text and dots alike
    // are expected in 14 on 1.
    run.state.console.set_colour(14, 1);
    const Outcome outcome = run.run(
        [&](ProgramState& s) { edit_field(s, field_row, field_column, c.length, c.initial); });
    // An assertion and not an expectation, because the checks below describe a field that is still
    // open.
    ASSERT_EQ(outcome, Outcome::waiting);
    EXPECT_EQ(field_cells(run.frame(), c.length), c.cells);
    for (int col = field_column; col < field_column + c.length; ++col) {
        EXPECT_EQ(run.frame().at(field_row, col).foreground, 14) << "column " << col;
        EXPECT_EQ(run.frame().at(field_row, col).background, 1) << "column " << col;
    }
    EXPECT_EQ(run.frame().cursor.row, field_row);
    // The cursor counts from 1, so position 1 is column 60, and position 5 of a full four-cell
    // field is column 64, just past its last cell.
    EXPECT_EQ(run.frame().cursor.column, field_column + c.cursor - 1);
    EXPECT_TRUE(run.frame().cursor.visible);
    EXPECT_EQ(run.terminal.tones(), c.tones);
    // The editor refuses keys with tones; the bell must stay unused.
    EXPECT_EQ(run.terminal.bells(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, FieldEditorEditing, ::testing::ValuesIn(editing_cases),
                         test::by_case_name);

// Keys that end the field: the returned text, the ending key and the last display.
struct EndingCase {
    const char* name;
    int length;
    std::string initial;
    Keys script;
    // Trailing blanks are dropped but leading ones stay, so " 5 " comes back as " 5" and a field
    // of blanks as empty text.
    std::string result;
    // Tells the caller how the field was left, so that Shift+Tab can be told from Enter or Tab.
    Key last_key;
    std::string cells;
};

// Tab ends the field only from the first cell, which is why the second case presses Left twice
// after typing "56": the cursor goes from 3 back to 1, and the text to its right is still
// returned. Escape restores the initial text and leaves the field open, so the "2" typed before it
// is lost and Enter then returns "1".
const std::vector<EndingCase> ending_cases = {
    {"Enter ends from any cell", 4, "12", concat({ext({scan::right}), Keys{keys::enter}}), "12",
     keys::enter, "12"},
    {"Tab on the first cell keeps the text typed before moving back", 4, "",
     concat({typed("56"), ext({scan::left, scan::left}), Keys{keys::tab}}), "56", keys::tab, "56"},
    {"Shift+Tab on the first cell leaves Shift+Tab", 4, "7", concat({ext({scan::shift_tab})}), "7",
     keys::shift_tab, "7"},
    {"Escape never ends the field", 4, "1",
     concat({typed("2"), Keys{keys::escape}, Keys{keys::enter}}), "1", keys::enter, "1"},
    {"an empty field ends as blanks", 4, "", Keys{keys::enter}, "", keys::enter, ""},
    {"trailing blanks are not part of the result", 3, "", concat({typed(" 5 "), Keys{keys::enter}}),
     " 5", keys::enter, " 5"},
    {"a field of blanks gives the empty text", 2, "", concat({typed("  "), Keys{keys::enter}}), "",
     keys::enter, ""},
    {"a one-cell field", 1, "", concat({typed("x"), Keys{keys::enter}}), "x", keys::enter, "x"},
    {"a one-cell field left empty", 1, "", Keys{keys::enter}, "", keys::enter, ""},
};

void PrintTo(const EndingCase& c, std::ostream* os) {
    *os << c.name;
}

class FieldEditorEnding : public ::testing::TestWithParam<EndingCase> {};

TEST_P(FieldEditorEnding, ResultKeyAndLastDisplay) {
    const EndingCase& c = GetParam();
    ProgramRun run(c.script);
    // Something on either side of the field must survive its last display.
    run.state.console.move_cursor(field_row, field_column - 1);
    run.state.console.write_text("<");
    run.state.console.move_cursor(field_row, field_column + c.length);
    run.state.console.write_text(">");
    run.state.console.set_colour(14, 1);
    EditedField result;
    const Outcome outcome = run.run([&](ProgramState& s) {
        result = edit_field(s, field_row, field_column, c.length, c.initial);
    });
    ASSERT_EQ(outcome, Outcome::returned);
    EXPECT_EQ(result.text, c.result);
    EXPECT_EQ(result.last_key, c.last_key);
    std::string cells = c.cells;
    // The last display replaces the dots with blanks, so "12" in a field of four cells must show
    // as "12" and two spaces.
    cells.resize(c.length, ' ');
    EXPECT_EQ(field_cells(run.frame(), c.length), cells);
    EXPECT_EQ(run.frame().at(field_row, field_column - 1).code, '<');
    EXPECT_EQ(run.frame().at(field_row, field_column + c.length).code, '>');
    EXPECT_EQ(run.state.console.cursor_row(), field_row);
    // The cursor ends after the last cell and not after the text: a field of four leaves it at
    // column 64 even when it is empty.
    EXPECT_EQ(run.state.console.cursor_column(), field_column + c.length);
    EXPECT_FALSE(run.frame().cursor.visible);
    // Keys that end the field, and the moves and Escape used before them here, make no sound.
    EXPECT_EQ(run.terminal.tones(), Tones{});
}

INSTANTIATE_TEST_SUITE_P(Keys, FieldEditorEnding, ::testing::ValuesIn(ending_cases),
                         test::by_case_name);

// A terminal that runs a hook at the first key poll, when the field has just opened.
class HookedTerminal : public test::ScriptedTerminal {
public:
    using ScriptedTerminal::ScriptedTerminal;
    std::function<void()> at_first_poll;
    std::optional<Key> poll_key() override {
        // The exchange empties the member before the hook is called, so the hook runs once and
        // later polls go straight to the script.
        if (at_first_poll) std::exchange(at_first_poll, nullptr)();
        return ScriptedTerminal::poll_key();
    }
};

struct RewriteCase {
    const char* name;
    std::string initial;
    Keys script;
    std::string rewritten;  // per cell: 'r' rewritten after the opening, '-' left alone
};

// The editor rewrites only the cells that change: after the opening the colours are
// switched, so every cell written later shows the new colour.
TEST(FieldEditor, RewritesOnlyTheCellsThatChange) {
    // Deleting the first character of "123" moves "2" and "3" left and puts a dot in the third
    // cell, so three cells change and the fourth, already a dot, is left alone. Backspace at the
    // end only turns the third cell into a dot. Escape writes all four cells again, even those
    // whose contents did not change.
    const std::vector<RewriteCase> cases = {
        {"a typed character rewrites one cell", "12", typed("3"), "r---"},
        {"Delete rewrites from the cursor to the old end", "123", ext({scan::del}), "rrr-"},
        {"Backspace at the end rewrites the freed cell", "123",
         concat({ext({scan::end}), Keys{keys::backspace}}), "--r-"},
        {"cursor moves rewrite nothing", "12", ext({scan::right, scan::end, scan::left}), "----"},
        {"refused keys rewrite nothing", "1234",
         concat({ext({scan::end}), typed("5"), ext({scan::home})}), "----"},
        {"Escape redraws the whole field", "12", concat({typed("3"), Keys{keys::escape}}), "rrrr"},
    };
    for (const RewriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built by hand because the hook needs a terminal of its own type. The terminal is
        // declared before the state that is constructed on it, so it also outlives it.
        HookedTerminal terminal(c.script);
        ProgramState state(terminal);
        state.console.set_colour(14, 1);
        // The first poll comes after the opening display and before any key acts, so opening cells
        // have foreground 14 and cells written later have 12.
        terminal.at_first_poll = [&] { state.console.set_colour(12, 1); };
        // Without ProgramRun the end of the script arrives here as an exception. That is the
        // expected way out, and a normal return means the field closed by mistake.
        try {
            edit_field(state, field_row, field_column, 4, c.initial);
            FAIL() << "the field ended";
        } catch (const test::KeysExhausted&) {
        }
        std::string rewritten;
        for (int col = field_column; col < field_column + 4; ++col)
            rewritten += state.console.frame().at(field_row, col).foreground == 12 ? 'r' : '-';
        EXPECT_EQ(rewritten, c.rewritten);
    }
}

TEST(FieldEditorState, LongerInitialTextIsCutToTheField) {
    // Two characters fill the two cells, so the display has no dots and equals the text.
    FieldEditorState field(2, "1234");
    EXPECT_EQ(field.text(), "12");
    EXPECT_EQ(field.display(), "12");
}

}  // namespace
}  // namespace orbical
