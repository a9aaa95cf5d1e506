// Turns the console's frames into the bytes that show them on an ANSI terminal: only the
// cells that changed since the last frame, with the cheapest cursor moves and colour changes,
// runs of blanks erased, rows that moved moved by the terminal, in one synchronized update;
// each code in the bytes of the terminal's glyph set.
// Pure: the caller writes the bytes. The terminal must be in raw output mode (a line feed
// moves down only), erase in the current background colour and have at least 25 rows; it
// may be wider than 80 columns: nothing is erased or coloured beyond column 80.
#pragma once

#include <optional>
#include <string>

#include "console/frame.h"
#include "terminal/glyph_set.h"
#include "terminal/terminal_style.h"

namespace orbical {

class Renderer {
public:
    // glyphs: kept by reference (the program's one set, made at start); it outlives the
    // renderer.
    explicit Renderer(TerminalStyle style = {}, const GlyphSet& glyphs = GlyphSet::utf8())
        : style_(style), glyphs_(&glyphs) {}

    // What brings the terminal from the last frame sent to this one; empty when nothing
    // shows differently.
    std::string render(const Frame& frame);
    // Clears the terminal and draws the frame whole, for a start or after a resize.
    std::string redraw(const Frame& frame);
    // The terminal was cleared in its default colours with its cursor at the top left (the
    // caller did it): nothing of the last frame is on it any more.
    void screen_cleared();
    // The terminal's width, once known. Rows are erased to their end only on a terminal of
    // exactly 80 columns: on a wider one that would colour the cells beyond column 80.
    void set_terminal_columns(int columns) { exact_width_ = columns == screen_columns; }

private:
    struct Pen {
        int foreground;
        int background;
        friend bool operator==(const Pen&, const Pen&) = default;
    };
    struct Position {
        int row;
        int column;  // 0 once a glyph went into column 80: a wider terminal is at 81
    };

    // Rows first..last of the new frame are rows first+shift..last+shift of the shown one.
    struct RowMove {
        int first = 0;
        int last = 0;
        int shift = 0;
    };
    // A run of blanks in one pen, erased rather than written: ECH from its first cell, EL 1
    // from its last one (blanks reach back to column 1), or EL (it reaches column 80).
    struct Erase {
        enum class How { write, characters, to_line_start, to_line_end };
        How how = How::write;
        int end = 0;  // the column after the run
    };

    // The shortest relative move of the cursor: how it goes down or up, how to the column, and
    // its length.
    struct RelativeMove {
        enum class Vertical { none, down, line_feeds, up };
        enum class Horizontal {
            stay,
            carriage_return,
            to_column,
            return_and_forward,
            forward,
            back,
            backspaces
        };
        Vertical vertical = Vertical::none;
        Horizontal horizontal = Horizontal::stay;
        std::size_t size = 0;
    };

    std::string draw(const Frame& frame);
    bool new_screen(const Frame& frame) const;
    void erase_row(std::string& out, const Frame& frame, int row);
    int erase_bottom_block(std::string& out, const Frame& frame);
    bool row_changed(const Frame& frame, int row) const;
    void draw_cells(std::string& out, const Frame& frame);
    void draw_row(std::string& out, const Frame& frame, int row);
    Erase erase_for(const Frame& frame, int row, int column, int last_changed) const;
    bool changed(const Frame& frame, int row, int column) const;
    std::optional<RowMove> row_move(const Frame& frame) const;
    void move_rows(std::string& out, const RowMove& move);
    void move_to(std::string& out, const Frame& frame, int row, int column);
    static RelativeMove relative_move(Position at, int row, int column);
    void put(std::string& out, const Cell& cell);
    // Switches the terminal to the character set a glyph needs.
    void select_set(std::string& out, Glyph::Set set);
    bool in_set(Glyph::Set set) const;
    void set_pen(std::string& out, Pen pen);
    void show_cursor(std::string& out, const CursorState& cursor);

    TerminalStyle style_;
    const GlyphSet* glyphs_;
    bool line_drawing_ = false;   // the DEC special graphics set is selected; never between frames
    std::optional<Frame> shown_;  // the cells on the terminal, when known
    std::optional<Pen> pen_;      // nothing: the terminal's default colours
    std::optional<Position> position_;  // the terminal's cursor, when known
    std::optional<bool> cursor_visible_;
    std::optional<int> cursor_shape_;  // the last shape sequence's parameter
    bool exact_width_ = false;
};

}  // namespace orbical
