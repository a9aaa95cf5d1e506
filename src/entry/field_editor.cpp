/*
 * Runs the editing loop for one field. Each key goes to FieldEditorState, which changes the text
 * and cursor and reports an action; FieldView then draws just that action's effect. The view keeps
 * no text of its own, and some actions draw from wherever the last one left the screen cursor, so
 * both cursors must move in step.
 */
#include "entry/field_editor.h"

#include "console/control_codes.h"
#include "entry/field_editor_state.h"

namespace orbical {

namespace {

class FieldView {
public:
    FieldView(TextConsole& console, int row, int column)
        : console_(console), row_(row), column_(column) {}

    // The whole field, the cursor back on its first cell.
    void open(const FieldEditorState& field) {
        console_.set_cursor_shape(false);
        console_.move_cursor(row_, column_);
        console_.write_text(field.display());
        console_.move_cursor(row_, column_);
        console_.set_cursor_shape(true);
    }

    void show(const FieldEditorState& field, EditorAction action, Key key) {
        switch (action) {
            case EditorAction::typed:
                // No move is needed: the screen cursor is still on the cell the character belongs
                // to, while field.cursor() is already one past it.
                console_.write_text(std::string(1, static_cast<char>(key.code)));
                break;
            case EditorAction::left:
                console_.write_text(std::string(1, static_cast<char>(control::cursor_left)));
                break;
            case EditorAction::right:
                console_.write_text(std::string(1, static_cast<char>(control::cursor_right)));
                break;
            case EditorAction::end:
                console_.move_cursor(row_, cell(field.cursor()));
                break;
            case EditorAction::removed:
                removal(field);
                break;
            case EditorAction::reopened:
                open(field);
                break;
            case EditorAction::finished:
                close(field);
                break;
            case EditorAction::refused:
            // The screen stays as it is; edit_field has already started the tone for a refused
            // key.
            case EditorAction::ignored:
                break;
        }
    }

private:
    // With the field at column 10, position 1 is column 10 and position 6 is column 15.
    int cell(int position) const { return column_ + position - 1; }

    // Only the cells from the cursor to the old end of the text change.
    void removal(const FieldEditorState& field) {
        const int position = field.cursor();
        console_.set_cursor_shape(false);
        console_.move_cursor(row_, cell(position));
        // The state has already dropped the character. Deleting B from "ABCD" leaves "ACD" with
        // the cursor at 2, so "CD." is written over "BCD". When the last character goes, substr is
        // empty and only the fill character is written.
        console_.write_text(field.text().substr(position - 1) + FieldEditorState::fill_character);
        console_.move_cursor(row_, cell(position));
        console_.set_cursor_shape(true);
    }

    // The text left-aligned in blanks, the fill characters gone; the cursor stays hidden.
    void close(const FieldEditorState& field) {
        console_.set_cursor_shape(false);
        console_.move_cursor(row_, column_);
        // A string field as wide as the field: a backslash, blanks and a backslash; "!" for one
        // cell.
        std::string field_template(field.length(), ' ');
        // With one cell, front and back are the same character, so a pair of backslashes cannot be
        // formed. A length of 5 gives a backslash, 3 blanks and a backslash. The length must be at
        // least 1 for front() to be valid.
        if (field.length() == 1) {
            field_template.front() = '!';
        } else {
            field_template.front() = '\\';
            field_template.back() = '\\';
        }
        console_.write_formatted(field_template, {field.text()}, false);
    }

    TextConsole& console_;
    int row_;
    int column_;
};

}  // namespace

EditedField edit_field(ProgramState& state, int row, int column, int length,
                       const std::string& initial_text) {
    FieldEditorState field(length, initial_text);
    FieldView view(state.console, row, column);
    view.open(field);
    Key last_key{};
    while (!field.done()) {
        last_key = wait_key(state);
        const EditorStep step = field.press(last_key);
        // The tone plays while editing goes on, but a second refused key waits until the first
        // tone has ended.
        if (step.action == EditorAction::refused)
            state.console.tone(step.tone.frequency, step.tone.ticks);
        // Must follow press, as the view draws from the state after the key.
        view.show(field, step.action, last_key);
    }
    return {field.result(), last_key};
}

}  // namespace orbical
