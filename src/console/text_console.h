// The text console: the only way to the screen, the keyboard and the sound.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/cursor_shapes.h"
#include "console/number_format.h"
#include "console/screen_model.h"
#include "console/terminal.h"

namespace orbical {

// Thrown by end_program; main catches it, so destructors restore the terminal on every path.
struct ProgramEnd {};

class TextConsole {
public:
    explicit TextConsole(Terminal& terminal) : terminal_(terminal) {}
    TextConsole(const TextConsole&) = delete;
    TextConsole& operator=(const TextConsole&) = delete;

    void clear_screen() { model_.clear(); }
    void set_colour(int foreground, int background) { model_.set_colour(foreground, background); }
    void move_cursor(int row, int column) { model_.move_cursor(row, column); }
    void set_cursor_shape(bool visible) { model_.set_cursor_visible(visible); }
    void set_cursor_shape(bool visible, CursorShape shape);
    void write_text(std::string_view text);
    void write_line(std::string_view text = {});
    void next_zone() { model_.next_zone(); }
    int read_cell(int row, int column) const { return model_.read_cell(row, column); }
    // The next key, waiting for one when none is waiting: the screen is shown first. Nothing
    // is echoed.
    Key read_key();
    std::string read_line();
    void beep();
    void tone(int frequency, float duration_ticks);
    [[noreturn]] void end_program();

    void write_number(float value);
    void write_number(double value);
    void write_formatted(std::string_view template_text, const std::vector<FormatValue>& values,
                         bool line_end);

    // What the screen model holds, for whoever looks at the screen from outside.
    const Frame& frame() const { return model_.frame(); }
    int cursor_row() const { return model_.row(); }
    int cursor_column() const { return model_.column(); }  // 81 while a wrap is pending

private:
    // The character rules without the fit rule, as template output and echo need.
    void write_chars(std::string_view text);
    // Sends the screen to the terminal.
    void flush() { terminal_.present(model_.frame()); }
    void wait_for_tone();

    Terminal& terminal_;
    ScreenModel model_;
    Terminal::Clock::time_point tone_end_{};
};

}  // namespace orbical
