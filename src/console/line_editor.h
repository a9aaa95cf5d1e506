// The editing rules of the line input: the typed line, the cursor in it and the insert
// mode, changed one key at a time. Pure state; the console draws it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/key.h"

namespace orbical {

// What a key asks of the line input beyond the change to the line itself.
enum class LineKeyResult {
    edited,     // taken (or ignored, as function keys are); go on typing
    refused,    // nothing changed; the console beeps
    finished,   // Enter
    interrupt,  // Ctrl+C
};

class LineEditor {
public:
    static constexpr std::size_t max_length = 255;

    LineKeyResult press(Key key);

    const std::string& text() const { return text_; }
    std::size_t cursor() const { return cursor_; }

private:
    LineKeyResult press_character(unsigned char code);
    LineKeyResult press_extended(int scan_code);
    // Typed characters and Tab's blanks: overwrite at the cursor, or insert there.
    LineKeyResult put(std::string_view codes);
    bool in_word(std::size_t index) const;
    void word_left();
    void word_right();

    std::string text_;
    std::size_t cursor_ = 0;
    bool inserting_ = false;
};

// The text read_line returns for a typed line, and whether the line holds nothing else.
struct LineResult {
    std::string text;
    bool single_item;
};
LineResult line_result(std::string_view line);

}  // namespace orbical
