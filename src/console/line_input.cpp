// read_line: the "? " prompt, the echo of the line being edited, and the result rules.
#include <algorithm>

#include "console/cp437.h"
#include "console/line_editor.h"
#include "console/text_console.h"

namespace orbical {

namespace {

// Where the typed line stands on the screen. It starts right after the prompt and goes on
// over the next rows when it is longer than the rest of the row; passing row 24 scrolls
// the text window, and the start of the line moves up with it.
class LineEcho {
public:
    explicit LineEcho(ScreenModel& model)
        : model_(model), row_(model.row()), column_(model.column()) {}

    // Writes the line from its start, blanks what a shorter line no longer covers, and
    // puts the cursor on the character at index `cursor`.
    void draw(const std::string& text, std::size_t cursor) {
        model_.set_position(row_, column_);
        for (std::size_t i = 0; i < std::max(shown_, text.size()); ++i) {
            if (model_.column() > screen_columns && model_.row() >= window_rows) --row_;
            model_.put(static_cast<unsigned char>(i < text.size() ? text[i] : ' '));
        }
        shown_ = text.size();
        place(cursor);
    }

    // Puts the cursor on the character at `index`; at the end of the line it stands where
    // writing the line left it, in the pending-wrap state when the line ends in column 80.
    void place(std::size_t index) {
        if (shown_ == 0) {
            model_.set_position(row_, column_);
            return;
        }
        const bool at_end = index == shown_;
        const std::size_t cell = static_cast<std::size_t>(column_ - 1) + index - (at_end ? 1 : 0);
        model_.set_position(row_ + static_cast<int>(cell / screen_columns),
                            static_cast<int>(cell % screen_columns) + (at_end ? 2 : 1));
    }

private:
    ScreenModel& model_;
    int row_;
    int column_;             // 81 when the prompt ended in column 80
    std::size_t shown_ = 0;  // characters of the line on the screen
};

}  // namespace

std::string TextConsole::read_line() {
    const bool cursor_was_visible = model_.frame().cursor.visible;
    for (;;) {
        write_chars("? ");
        LineEditor editor;
        LineEcho echo(model_);
        model_.set_cursor_visible(true);
        LineKeyResult result = LineKeyResult::edited;
        while (result == LineKeyResult::edited || result == LineKeyResult::refused) {
            result = editor.press(read_key());
            if (result == LineKeyResult::refused)
                beep();
            else
                echo.draw(editor.text(), editor.cursor());
        }
        echo.place(editor.text().size());
        model_.set_cursor_visible(cursor_was_visible);

        if (result == LineKeyResult::interrupt) {
            write_line("*Rupture*"_cp);
            write_text("Appuyez sur une touche pour retourner au système"_cp);
            read_key();
            end_program();
        }
        model_.line_end();
        LineResult line = line_result(editor.text());
        if (line.single_item) return std::move(line.text);
        model_.line_end();
        write_line("Recommencer depuis le début"_cp);
    }
}

}  // namespace orbical
