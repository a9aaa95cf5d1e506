// Turns the console's frames into the bytes that show them on an ANSI terminal: only the
// cells that changed since the last frame, with the cheapest cursor moves and colour changes,
// in one synchronized update. Pure: the caller writes the bytes. The terminal must be in raw
// output mode (a line feed moves down only) and have at least 25 rows.
#pragma once

#include <optional>
#include <string>

#include "console/frame.h"
#include "console/terminal_style.h"

namespace orbical {

class Renderer {
public:
    explicit Renderer(TerminalStyle style = {}) : style_(style) {}

    // What brings the terminal from the last frame sent to this one; empty when nothing
    // shows differently.
    std::string render(const Frame& frame);
    // Clears the terminal and draws the frame whole, for a start or after a resize.
    std::string redraw(const Frame& frame);
    // The terminal was cleared in its default colours with its cursor at the top left (the
    // caller did it): nothing of the last frame is on it any more.
    void screen_cleared();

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

    std::string draw(const Frame& frame);
    void move_to(std::string& out, const Frame& frame, int row, int column);
    void put(std::string& out, const Cell& cell);
    void set_pen(std::string& out, Pen pen);
    void show_cursor(std::string& out, const CursorState& cursor);

    TerminalStyle style_;
    std::optional<Frame> shown_;        // the cells on the terminal, when known
    std::optional<Pen> pen_;            // nothing: the terminal's default colours
    std::optional<Position> position_;  // the terminal's cursor, when known
    std::optional<bool> cursor_visible_;
    std::optional<int> cursor_shape_;  // the last shape sequence's parameter
};

}  // namespace orbical
