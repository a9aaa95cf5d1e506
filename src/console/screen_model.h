// The teletype rules of the text screen: where each code lands, wrapping, line ends,
// scrolling of the text window, print zones. Pure state, no I/O.
#pragma once

#include <cstddef>

#include "console/frame.h"

namespace orbical {

class ScreenModel {
public:
    const Frame& frame() const { return frame_; }
    int row() const { return row_; }
    // 1-80, or 81 in the pending-wrap state right after a character was written in column 80.
    int column() const { return column_; }

    void clear();
    void set_colour(int foreground, int background);
    void move_cursor(int row, int column);
    // As move_cursor, but column 81 puts back the pending-wrap state.
    void set_position(int row, int column);
    void set_cursor_visible(bool visible) { frame_.cursor.visible = visible; }
    void set_cursor_lines(int start_line, int stop_line);

    // A text of this length that does not fit in the rest of the row starts on the next one.
    void fit(std::size_t length);
    // One code by the character rules. Code 7 (the bell) is left to the caller and changes
    // nothing here.
    void put(unsigned char code);
    void line_end();
    void next_zone();
    // The code shown in a cell; code 0 reads as a blank.
    int read_cell(int row, int column) const;

private:
    void glyph(unsigned char code);
    void scroll_window();
    void place(int row, int column);

    Frame frame_;
    int row_ = 1;
    int column_ = 1;
    unsigned char foreground_ = 7;
    unsigned char background_ = 0;
};

}  // namespace orbical
