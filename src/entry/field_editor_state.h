// The field editor's rules without its drawing: what each key does to the text and the
// cursor cell, and which keys are refused with which tone.
#pragma once

#include <string>

#include "console/key.h"

namespace orbical {

struct EditorTone {
    int frequency = 0;   // Hz
    float ticks = 0.0f;  // 18.2 to the second
    friend bool operator==(const EditorTone&, const EditorTone&) = default;
};

// What a key did; the drawing follows from it and from the state after the key.
enum class EditorAction {
    refused,  // a tone; text, cursor and screen unchanged
    ignored,  // Insert: nothing at all
    typed,    // the character went into the cell left of the cursor
    left,     // the cursor moved one cell
    right,
    end,       // the cursor went to the cell after the text
    removed,   // the character at the cursor was taken out, the rest moved left
    reopened,  // Escape: the initial text is back, the cursor on the first cell
    finished,  // Enter, or Tab / Shift+Tab on the first cell
};

struct EditorStep {
    EditorAction action = EditorAction::refused;
    EditorTone tone{};  // only for refused
};

class FieldEditorState {
public:
    static constexpr char fill_character = '.';

    // A longer initial text is cut to the field's length, so the field never overflows.
    FieldEditorState(int length, std::string initial_text);

    EditorStep press(Key key);

    const std::string& text() const { return text_; }
    // What the field holds once it ends: the text without trailing blanks, which its last
    // display cannot tell apart from the blanks that fill the rest of the field.
    std::string result() const;
    int length() const { return length_; }
    // The 1-based cell of the field the cursor stands on, 1 to N + 1.
    int cursor() const { return cursor_; }
    bool at_start() const { return cursor_ == 1; }
    bool at_end() const { return cursor_ == static_cast<int>(text_.size()) + 1; }
    bool full() const { return cursor_ == length_ + 1; }
    bool done() const { return done_; }
    // The field's cells while editing: the text, then fill characters.
    std::string display() const;

private:
    EditorStep typed(int code);
    EditorStep remove_at_cursor();
    void open();

    int length_;
    std::string initial_;
    std::string text_;
    int cursor_ = 1;
    bool done_ = false;
};

}  // namespace orbical
