#include "console/renderer.h"

#include <algorithm>
#include <array>

#include "console/cp437.h"

namespace orbical {

namespace {

constexpr std::string_view sync_begin = "\x1b[?2026h";
constexpr std::string_view sync_end = "\x1b[?2026l";

// The ANSI colour number of each of the PC's eight base colours: the PC counts blue, green,
// red as bits 0, 1, 2, ANSI the other way round.
constexpr std::array<int, 8> ansi_of_pc = {0, 4, 2, 6, 1, 5, 3, 7};

struct Rgb {
    int red, green, blue;
};
// The VGA text-mode palette.
constexpr std::array<Rgb, 16> vga_rgb = {{
    {0, 0, 0},
    {0, 0, 170},
    {0, 170, 0},
    {0, 170, 170},
    {170, 0, 0},
    {170, 0, 170},
    {170, 85, 0},
    {170, 170, 170},
    {85, 85, 85},
    {85, 85, 255},
    {85, 255, 85},
    {85, 255, 255},
    {255, 85, 85},
    {255, 85, 255},
    {255, 255, 85},
    {255, 255, 255},
}};

std::string colour_parameter(int colour, bool foreground, bool truecolor) {
    if (truecolor) {
        const Rgb& c = vga_rgb[static_cast<std::size_t>(colour & 15)];
        return std::string(foreground ? "38" : "48") + ";2;" + std::to_string(c.red) + ';' +
               std::to_string(c.green) + ';' + std::to_string(c.blue);
    }
    const int ansi = ansi_of_pc[static_cast<std::size_t>(colour & 7)];
    const int base = !foreground ? 40 : colour < 8 ? 30 : 90;
    return std::to_string(base + ansi);
}

// A control sequence with one count; a count of 1 is the default and is left out.
std::string csi(int count, char final) {
    return "\x1b[" + (count == 1 ? std::string() : std::to_string(count)) + final;
}

std::string cursor_position(int row, int column) {
    if (column == 1) return row == 1 ? "\x1b[H" : "\x1b[" + std::to_string(row) + 'H';
    return "\x1b[" + std::to_string(row) + ';' + std::to_string(column) + 'H';
}

std::string shorter(std::string a, std::string b) {
    return b.size() < a.size() ? b : a;
}

// The nearest shape the terminal has for a cursor of these scan lines. A cell is taken as 8
// lines high, or as high as the stop line needs (14 for the PC's full block 0-13); shapes are
// slabs that end at the stop line.
int cursor_shape_parameter(const CursorState& cursor, bool linux_console) {
    const int height = std::max(8, cursor.stop_line + 1);
    const int lines = cursor.start_line <= cursor.stop_line
                          ? cursor.stop_line - cursor.start_line + 1
                          : height;  // a wrapped-round shape is taken as the whole cell
    if (!linux_console) return lines * 2 > height ? 2 : 4;  // steady block, steady underline
    // The Linux console's sizes: underline (two lines), lower third, lower half, two thirds,
    // full block.
    if (lines <= 2) return 2;
    const double part = static_cast<double>(lines) / height;
    if (part < 5.0 / 12) return 3;
    if (part < 7.0 / 12) return 4;
    if (part < 10.0 / 12) return 5;
    return 6;
}

}  // namespace

std::string Renderer::render(const Frame& frame) {
    std::string body = draw(frame);
    if (body.empty()) return body;
    return std::string(sync_begin) + body + std::string(sync_end);
}

std::string Renderer::redraw(const Frame& frame) {
    screen_cleared();
    return std::string(sync_begin) + "\x1b[0m\x1b[H\x1b[J" + draw(frame) + std::string(sync_end);
}

void Renderer::screen_cleared() {
    shown_.reset();
    pen_.reset();
    position_ = Position{1, 1};
}

std::string Renderer::draw(const Frame& frame) {
    std::string out;
    if (!frame.cursor.visible && cursor_visible_ != false) {
        out += "\x1b[?25l";
        cursor_visible_ = false;
    }
    for (int row = 1; row <= screen_rows; ++row) {
        for (int column = 1; column <= screen_columns; ++column) {
            const Cell& cell = frame.at(row, column);
            if (shown_ && shown_->at(row, column) == cell) continue;
            move_to(out, frame, row, column);
            put(out, cell);
        }
    }
    shown_ = frame;
    if (frame.cursor.visible) show_cursor(out, frame.cursor);
    return out;
}

// The cheapest way there: an absolute position, a relative move, or (on the same row, when
// the cells between are in the current colours) writing those cells again.
void Renderer::move_to(std::string& out, const Frame& frame, int row, int column) {
    if (position_ && position_->row == row && position_->column == column) return;
    std::string best = cursor_position(row, column);
    if (position_) {
        const Position at = *position_;
        std::string vertical;
        if (row > at.row) {
            vertical = shorter(csi(row - at.row, 'B'), std::string(row - at.row, '\n'));
        } else if (row < at.row) {
            vertical = csi(at.row - row, 'A');
        }
        std::string horizontal;
        if (at.column != column) {
            if (column == 1) {
                horizontal = "\r";
            } else {
                std::string return_and_forward = "\r";
                return_and_forward += csi(column - 1, 'C');
                horizontal = shorter(csi(column, 'G'), return_and_forward);
                if (at.column > 0 && column > at.column) {
                    horizontal = shorter(horizontal, csi(column - at.column, 'C'));
                } else if (at.column > 0) {
                    horizontal = shorter(horizontal, csi(at.column - column, 'D'));
                }
            }
        }
        best = shorter(best, vertical + horizontal);

        if (row == at.row && at.column > 0 && at.column < column && pen_) {
            std::string cells;
            int c = at.column;
            for (; c < column && cells.size() <= best.size(); ++c) {
                const Cell& cell = frame.at(row, c);
                if (Pen{cell.foreground, cell.background} != *pen_) break;
                cells += cp437_glyph_utf8(cell.code);
            }
            if (c == column && cells.size() <= best.size()) best = cells;
        }
    }
    out += best;
    position_ = Position{row, column};
}

void Renderer::put(std::string& out, const Cell& cell) {
    set_pen(out, Pen{cell.foreground, cell.background});
    out += cp437_glyph_utf8(cell.code);
    position_->column = position_->column == screen_columns ? 0 : position_->column + 1;
}

void Renderer::set_pen(std::string& out, Pen pen) {
    if (pen_ == pen) return;
    std::string parameters;
    if (!pen_ || pen_->foreground != pen.foreground) {
        parameters = colour_parameter(pen.foreground, true, style_.truecolor);
    }
    if (!pen_ || pen_->background != pen.background) {
        if (!parameters.empty()) parameters += ';';
        parameters += colour_parameter(pen.background, false, style_.truecolor);
    }
    out += "\x1b[" + parameters + 'm';
    pen_ = pen;
}

void Renderer::show_cursor(std::string& out, const CursorState& cursor) {
    move_to(out, *shown_, cursor.row, cursor.column);
    const int shape = cursor_shape_parameter(cursor, style_.linux_console);
    if (cursor_shape_ != shape) {
        out += style_.linux_console ? "\x1b[?" + std::to_string(shape) + 'c'
                                    : "\x1b[" + std::to_string(shape) + " q";
        cursor_shape_ = shape;
    }
    if (cursor_visible_ != true) {
        out += "\x1b[?25h";
        cursor_visible_ = true;
    }
}

}  // namespace orbical
