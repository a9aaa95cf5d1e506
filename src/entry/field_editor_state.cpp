/*
 * Applies keys to a text and a cursor and reports what each one did, with no drawing or sound.
 * press sorts extended keys by scan code and the rest by character code. The text never grows past
 * length_ and the cursor stays between 1 and the text's size + 1; the index arithmetic in the
 * other methods relies on both.
 */
#include "entry/field_editor_state.h"

#include "console/key.h"

namespace orbical {

namespace {
constexpr EditorTone tone_full{262, 1.2f};
constexpr EditorTone tone_bad_character{433, 1.2f};
constexpr EditorTone tone_left_at_start{131, 1.6f};
constexpr EditorTone tone_nothing_to_remove{220, 1.5f};  // also Right at the end
constexpr EditorTone tone_not_first_cell{160, 1.6f};
constexpr EditorTone tone_other_extended{220, 1.2f};

// Returned before text or cursor is touched, so a refused key leaves the state as it was.
constexpr EditorStep refuse(EditorTone tone) {
    return {EditorAction::refused, tone};
}
constexpr EditorStep did(EditorAction action) {
    return {action, {}};
}
}  // namespace

FieldEditorState::FieldEditorState(int length, std::string initial_text)
    : length_(length), initial_(std::move(initial_text)) {
    // Cut before open() copies it, so Escape also brings back a text that fits.
    if (static_cast<int>(initial_.size()) > length_) initial_.resize(length_);
    open();
}

void FieldEditorState::open() {
    text_ = initial_;
    cursor_ = 1;
    done_ = false;
}

std::string FieldEditorState::display() const {
    // The subtraction is unsigned and would wrap if the text were longer than the field.
    return text_ + std::string(length_ - text_.size(), fill_character);
}

EditorStep FieldEditorState::press(Key key) {
    // Every case returns, so an extended key never reaches the switch on key.code.
    if (key.extended()) {
        switch (key.scan) {
            case scan::shift_tab:
                if (!at_start()) return refuse(tone_not_first_cell);
                done_ = true;
                return did(EditorAction::finished);
            case scan::left:
                if (at_start()) return refuse(tone_left_at_start);
                --cursor_;
                return did(EditorAction::left);
            case scan::right:
                if (at_end()) return refuse(tone_nothing_to_remove);
                ++cursor_;
                return did(EditorAction::right);
            case scan::end:
                cursor_ = static_cast<int>(text_.size()) + 1;
                return did(EditorAction::end);
            case scan::insert:
                return did(EditorAction::ignored);
            case scan::del:
                if (at_end()) return refuse(tone_nothing_to_remove);
                return remove_at_cursor();
            default:
                return refuse(tone_other_extended);
        }
    }
    switch (key.code) {
        case keys::backspace.code:
            if (at_start()) return refuse(tone_nothing_to_remove);
            // Backspace is a step left and then a delete: in "ABC" with the cursor at 3, it goes
            // to 2 and B is erased, leaving "AC".
            --cursor_;
            return remove_at_cursor();
        case keys::tab.code:
            if (!at_start()) return refuse(tone_not_first_cell);
            done_ = true;
            return did(EditorAction::finished);
        case keys::enter.code:
            done_ = true;
            return did(EditorAction::finished);
        case keys::escape.code:
            open();
            return did(EditorAction::reopened);
        default:
            return typed(key.code);
    }
}

EditorStep FieldEditorState::typed(int code) {
    // This looks at the cursor, not the text: a field filled to its last cell can still be
    // overwritten from an earlier cell. Being tested first, it also decides the tone when the
    // character is bad too.
    if (full()) return refuse(tone_full);
    if (code < 32 || code > 159) return refuse(tone_bad_character);
    const char c = static_cast<char>(code);
    // Typing overwrites and never inserts; the text grows only at its end.
    if (at_end())
        text_.push_back(c);
    else
        text_[cursor_ - 1] = c;
    ++cursor_;
    return did(EditorAction::typed);
}

EditorStep FieldEditorState::remove_at_cursor() {
    // The cursor must stand on a character: Del is refused at the end, and Backspace has just
    // stepped left.
    text_.erase(cursor_ - 1, 1);
    return did(EditorAction::removed);
}

std::string FieldEditorState::result() const {
    // For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // result is empty. Leading blanks are kept.
    return text_.substr(0, text_.find_last_not_of(' ') + 1);
}

}  // namespace orbical
