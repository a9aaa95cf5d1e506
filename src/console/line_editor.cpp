/*
 * Edits one input line key by key, then extracts the entered value from a line. Each key is
 * dispatched by kind and answered with a result telling the caller whether it was accepted,
 * refused, or ends or interrupts the input. Typed characters, Tab and Right at the end of the text
 * all go through put, which alone lengthens the text and checks its limit. The methods keep
 * cursor_ between 0 and the text's size, which the erase, insert and replace calls rely on.
 */
#include "console/line_editor.h"

#include <algorithm>

#include "console/key.h"

namespace orbical {

namespace {

constexpr std::size_t tab_width = 8;

// Words are runs of letters and digits; the accented Latin letters of the code page count
// as letters.
bool word_character(unsigned char code) {
    // Codes 155 to 159, between the two accented ranges, are currency signs and the florin, so
    // they separate words.
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ||
           (code >= 'a' && code <= 'z') || (code >= 128 && code <= 154) ||
           (code >= 160 && code <= 165);
}

// F1-F10 alone and with Shift, Ctrl or Alt (59-68, 84-113), F11-F12 likewise (133-140).
bool function_key(int scan_code) {
    return (scan_code >= scan::f1 && scan_code <= scan::f10) ||
           (scan_code >= scan::shift_f1 && scan_code <= scan::alt_f1 + 9) ||
           (scan_code >= scan::f11 && scan_code <= scan::alt_f11 + 1);
}

}  // namespace

LineKeyResult LineEditor::press(Key key) {
    return key.extended() ? press_extended(key.scan) : press_character(key.code);
}

LineKeyResult LineEditor::press_character(unsigned char code) {
    switch (code) {
        case keys::enter.code:
            return LineKeyResult::finished;
        case keys::ctrl_c.code:
            return LineKeyResult::interrupt;
        case keys::backspace.code:
            if (cursor_ > 0) text_.erase(--cursor_, 1);
            return LineKeyResult::edited;
        case keys::escape.code:
            text_.clear();
            cursor_ = 0;
            return LineKeyResult::edited;
        case keys::tab.code:
            // Blanks up to the next multiple of 8: from cursor 10 it puts 6, from 8 a full 8. When
            // overwriting, they replace the text they pass over.
            return put(std::string(tab_width - cursor_ % tab_width, ' '));
        default:
            if (code < 32) return LineKeyResult::refused;
            return put(std::string(1, static_cast<char>(code)));
    }
}

LineKeyResult LineEditor::press_extended(int scan_code) {
    switch (scan_code) {
        case scan::left:
            if (cursor_ > 0) --cursor_;
            return LineKeyResult::edited;
        case scan::right:
            // At the end, Right appends a blank, so it is refused once the line is full.
            if (cursor_ == text_.size()) return put(" ");
            ++cursor_;
            return LineKeyResult::edited;
        case scan::home:
            cursor_ = 0;
            return LineKeyResult::edited;
        case scan::end:
            cursor_ = text_.size();
            return LineKeyResult::edited;
        case scan::insert:
            inserting_ = !inserting_;
            return LineKeyResult::edited;
        case scan::del:
            if (cursor_ < text_.size()) text_.erase(cursor_, 1);
            return LineKeyResult::edited;
        case scan::ctrl_left:
            word_left();
            return LineKeyResult::edited;
        case scan::ctrl_right:
            word_right();
            return LineKeyResult::edited;
        case scan::ctrl_end:
            text_.erase(cursor_);
            return LineKeyResult::edited;
        // Function keys change nothing here, yet count as accepted.
        default:
            // Up, Down, PgUp, PgDn, the Alt combinations and every other key refused.
            return function_key(scan_code) ? LineKeyResult::edited : LineKeyResult::refused;
    }
}

// Puts all the codes or none: the resulting length is checked before anything changes. When
// overwriting, 6 codes at cursor 8 of a 10-code text give max(10, 14) = 14; replace covers the
// last 2 codes and appends the rest.
LineKeyResult LineEditor::put(std::string_view codes) {
    const std::size_t length =
        inserting_ ? text_.size() + codes.size() : std::max(text_.size(), cursor_ + codes.size());
    if (length > max_length) return LineKeyResult::refused;
    if (inserting_)
        text_.insert(cursor_, codes);
    else
        text_.replace(cursor_, codes.size(), codes);
    cursor_ += codes.size();
    return LineKeyResult::edited;
}

bool LineEditor::in_word(std::size_t index) const {
    return word_character(static_cast<unsigned char>(text_[index]));
}

// Skips separators, then the word before them: in "ab, cd" the cursor goes from 6 to 4, then to 0.
void LineEditor::word_left() {
    while (cursor_ > 0 && !in_word(cursor_ - 1)) --cursor_;
    while (cursor_ > 0 && in_word(cursor_ - 1)) --cursor_;
}

// Leaves the current word, then skips separators to the next word's start, or to the end of the
// text if none follows: in "ab, cd", 0 goes to 4.
void LineEditor::word_right() {
    while (cursor_ < text_.size() && in_word(cursor_)) ++cursor_;
    while (cursor_ < text_.size() && !in_word(cursor_)) ++cursor_;
}

LineResult line_result(std::string_view line) {
    const auto is_blank = [](char c) { return c == ' '; };
    std::size_t start = 0;
    while (start < line.size() && is_blank(line[start])) ++start;
    line.remove_prefix(start);

    std::string_view text;
    std::string_view rest;
    if (!line.empty() && line.front() == '"') {
        const std::size_t close = line.find('"', 1);
        // Blanks and commas inside quotes are kept. Without a closing quote, the text runs to the
        // end of the line and rest stays empty, so the line counts as single.
        text = line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
        if (close != std::string_view::npos) rest = line.substr(close + 1);
    } else {
        const std::size_t comma = line.find(',');
        text = line.substr(0, comma);
        // rest keeps the comma, so even a trailing comma with nothing after it makes single false.
        if (comma != std::string_view::npos) rest = line.substr(comma);
        while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    }
    bool single = true;
    for (const char c : rest) single = single && is_blank(c);
    return {std::string(text), single};
}

}  // namespace orbical
