/*
 * Joins a screen model held in memory to the terminal that shows it. Writing changes the model and
 * sends nothing unless the text holds a bell code; the frame goes out before a sound, a wait or
 * the program's end. Tones play in the background, and tone_end_ makes the next sound wait for the
 * last one.
 */
#include "console/text_console.h"

#include <chrono>
#include <cmath>

#include "console/control_codes.h"

namespace orbical {

namespace {
constexpr double ticks_per_second = 18.2;
}  // namespace

void TextConsole::set_cursor_shape(bool visible, CursorShape shape) {
    model_.set_cursor_lines(shape.start_line, shape.stop_line);
    model_.set_cursor_visible(visible);
}

void TextConsole::write_text(std::string_view text) {
    model_.fit(text.size());
    write_chars(text);
}

void TextConsole::write_line(std::string_view text) {
    write_text(text);
    model_.line_end();
}

void TextConsole::write_chars(std::string_view text) {
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code == control::bell)
            beep();
        else
            model_.put(code);
    }
}

void TextConsole::write_number(float value) {
    // The blank counts in the fit: a number of 5 characters needs 6 free cells.
    write_text(free_form(value) + ' ');
}
void TextConsole::write_number(double value) {
    write_text(free_form(value) + ' ');
}

void TextConsole::write_formatted(std::string_view template_text,
                                  const std::vector<FormatValue>& values, bool line_end) {
    write_chars(format_template(template_text, values));
    if (line_end) model_.line_end();
}

void TextConsole::wait_for_tone() {
    if (terminal_.now() < tone_end_) {
        // Shown before the sleep, so that the screen is not out of date during the wait.
        flush();
        terminal_.sleep_until(tone_end_);
    }
}

void TextConsole::beep() {
    wait_for_tone();
    flush();
    terminal_.bell();
}

void TextConsole::tone(int frequency, float duration_ticks) {
    // Written as a negation so that a NaN length also lands here.
    if (!(duration_ticks > 0.0f)) {  // 0 silences at once, without waiting
        terminal_.stop_tone();
        tone_end_ = terminal_.now();
        return;
    }
    wait_for_tone();
    flush();
    // For example, 1.2 ticks / 18.2 is about 66 ms.
    const auto duration = std::chrono::duration_cast<Terminal::Clock::duration>(
        std::chrono::duration<double>(duration_ticks / ticks_per_second));
    terminal_.start_tone(frequency, duration);
    tone_end_ = terminal_.now() + duration;
}

void TextConsole::end_program() {
    // A tone still sounding is cut off, not waited for.
    if (terminal_.now() < tone_end_) terminal_.stop_tone();
    flush();
    throw ProgramEnd{};
}

Key TextConsole::read_key() {
    for (;;) {
        // A key already waiting is returned without sending the frame, so keys typed ahead cause
        // no redraw.
        if (const std::optional<Key> key = terminal_.poll_key()) return *key;
        flush();
        terminal_.wait_for_key();
    }
}

}  // namespace orbical
