#include "terminal/renderer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

#include "terminal/terminal_sequences.h"

namespace orbical {

namespace {

// A frame of a few bytes goes out in one write and shows at once: the wrapper would only add
// its 16 bytes to it (a typed character is one byte).
constexpr std::size_t unwrapped_frame_bytes = 64;
// A cell the terminal shows in its default colours after a row move: equal to no cell.
constexpr Cell unknown_cell{32, 255, 255};

using sequence::cursor_position;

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

bool is_blank(const Cell& cell) {
    return cell.code == ' ' || cell.code == 0;
}
bool same_blank(const Cell& cell, const Cell& blank) {
    return is_blank(cell) && cell.foreground == blank.foreground &&
           cell.background == blank.background;
}

// The blank most cells of the row are, if any.
std::optional<Cell> row_blank(const std::array<Cell, screen_columns>& row) {
    std::array<std::uint8_t, 16 * 8> count{};  // a row's 80 cells fit in a byte
    std::optional<Cell> most;
    int most_count = 0;
    for (const Cell& cell : row) {
        if (!is_blank(cell)) continue;
        std::uint8_t& n = count[static_cast<std::size_t>(cell.foreground * 8 + cell.background)];
        if (++n > most_count) most_count = n, most = Cell{' ', cell.foreground, cell.background};
    }
    return most;
}

// Rows are compared as bytes: a cell is three of them, with no padding.
static_assert(std::has_unique_object_representations_v<Cell>);
bool same_cells(const std::array<Cell, screen_columns>& a,
                const std::array<Cell, screen_columns>& b) {
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

// What drawing a row costs at least: the glyphs that are not blank.
int glyph_bytes(const std::array<Cell, screen_columns>& row, const GlyphSet& glyphs) {
    int bytes = 0;
    for (const Cell& cell : row)
        if (!is_blank(cell)) bytes += glyphs[cell.code].size;
    return bytes;
}

}  // namespace

std::string Renderer::render(const Frame& frame) {
    std::string body = draw(frame);
    if (body.size() <= unwrapped_frame_bytes) return body;
    return std::string(sequence::sync_begin) + body + std::string(sequence::sync_end);
}

std::string Renderer::redraw(const Frame& frame) {
    screen_cleared();
    // After a stop the terminal was handed back, its cursor shown in its own shape.
    cursor_visible_.reset();
    cursor_shape_.reset();
    return sequence::whole_screen(draw(frame));
}

void Renderer::screen_cleared() {
    shown_.reset();
    pen_.reset();
    position_ = Position{1, 1};
}

std::string Renderer::draw(const Frame& frame) {
    std::string out;
    if (!frame.cursor.visible && cursor_visible_ != false) {
        out += sequence::hide_cursor;
        cursor_visible_ = false;
    }
    // Rows that moved are moved by the terminal when that comes out shorter than drawing
    // them again: both are tried.
    if (const auto move = row_move(frame)) {
        Renderer moved = *this;
        std::string moved_cells;
        moved.move_rows(moved_cells, *move);
        moved.draw_cells(moved_cells, frame);
        std::string cells;
        draw_cells(cells, frame);
        if (moved_cells.size() < cells.size()) {
            *this = std::move(moved);
            cells = std::move(moved_cells);
        }
        out += cells;
    } else {
        draw_cells(out, frame);
    }
    shown_ = frame;
    select_set(out, Glyph::Set::ascii);  // what comes between frames expects ASCII
    if (frame.cursor.visible) show_cursor(out, frame.cursor);
    return out;
}

// Some fonts draw glyphs a pixel past their cell (xterm with an outline font): a cell left as
// it was beside one that changed may keep pixels of the last screen. So on a new screen each
// row that changed is painted whole: erased in its most common blank, then the cells that
// differ from that blank drawn. A row painted this way shows the same pixels however it was
// reached, the same as after a redraw. Where erasing is not done (GNU screen), the
// multiplexer paints the real terminal itself.
bool Renderer::new_screen(const Frame& frame) const {
    return style_.background_erase && (!shown_ || shown_->clears != frame.clears);
}

void Renderer::erase_row(std::string& out, const Frame& frame, int row) {
    auto& shown_row = shown_->cells[static_cast<std::size_t>(row - 1)];
    const std::optional<Cell> blank = row_blank(frame.cells[static_cast<std::size_t>(row - 1)]);
    if (!blank) {  // every cell is drawn
        shown_row.fill(unknown_cell);
        return;
    }
    move_to(out, frame, row, 1);
    set_pen(out, Pen{blank->foreground, blank->background});
    // Nothing beyond column 80 may take the colour.
    out += exact_width_ ? std::string(sequence::erase_to_line_end)
                        : sequence::erase_characters(screen_columns);
    shown_row.fill(*blank);
}

bool Renderer::row_changed(const Frame& frame, int row) const {
    const auto index = static_cast<std::size_t>(row - 1);
    return !shown_ || !same_cells(shown_->cells[index], frame.cells[index]);
}

bool Renderer::changed(const Frame& frame, int row, int column) const {
    return !shown_ || !(shown_->at(row, column) == frame.at(row, column));
}

void Renderer::draw_cells(std::string& out, const Frame& frame) {
    const bool repaint = new_screen(frame);
    if (!shown_) {
        shown_.emplace();
        for (auto& row : shown_->cells) row.fill(unknown_cell);
    }
    const int block = repaint ? erase_bottom_block(out, frame) : screen_rows;
    // Row 25, erased with the block, is drawn again first: the pen is then left in the text
    // window's colours, where the next typed character goes.
    const bool row_25_first = block < screen_rows;
    if (row_25_first) draw_row(out, frame, screen_rows);
    for (int row = 1; row <= (row_25_first ? window_rows : screen_rows); ++row) {
        if (repaint && row < block && row_changed(frame, row)) erase_row(out, frame, row);
        draw_row(out, frame, row);
    }
}

// The rows from some row down to 24 that are to be painted whole in one blank, or stay that
// blank, are erased at once, to the end of the screen, when that comes out shorter than one
// erase for each row: row 25 is then drawn again. The first row after the text window, or of
// the block.
int Renderer::erase_bottom_block(std::string& out, const Frame& frame) {
    // Erasing the block and drawing row 25 again cost about as much as erasing four rows.
    constexpr int fewest_rows = 5;
    if (!exact_width_) return screen_rows;
    std::optional<Cell> blank;
    int first = screen_rows;
    int painted = 0;
    for (int row = window_rows; row >= 1; --row) {
        const auto& cells = frame.cells[static_cast<std::size_t>(row - 1)];
        const std::optional<Cell> row_blank_cell = row_blank(cells);
        if (!row_blank_cell || (blank && !(*row_blank_cell == *blank))) break;
        const bool changes = row_changed(frame, row);
        if (!changes && !std::all_of(cells.begin(), cells.end(), [&](const Cell& cell) {
                return same_blank(cell, *row_blank_cell);
            }))
            break;
        blank = row_blank_cell;
        first = row;
        painted += changes;
    }
    if (painted < fewest_rows) return screen_rows;
    move_to(out, frame, first, 1);
    set_pen(out, Pen{blank->foreground, blank->background});
    out += sequence::erase_to_screen_end;
    for (int row = first; row <= screen_rows; ++row)
        shown_->cells[static_cast<std::size_t>(row - 1)].fill(*blank);
    return first;
}

void Renderer::draw_row(std::string& out, const Frame& frame, int row) {
    if (!row_changed(frame, row)) return;
    int last_changed = screen_columns;
    while (!changed(frame, row, last_changed)) --last_changed;
    int written_to = 0;  // the cells up to here are written, not erased
    for (int column = 1; column <= last_changed; ++column) {
        const Cell& cell = frame.at(row, column);
        if (!changed(frame, row, column)) continue;
        if (column > written_to) {
            using How = Erase::How;
            const Erase erase = erase_for(frame, row, column, last_changed);
            if (erase.how != How::write) {
                move_to(out, frame, row, erase.how == How::to_line_start ? erase.end - 1 : column);
                set_pen(out, Pen{cell.foreground, cell.background});
                if (erase.how == How::to_line_start)
                    out += sequence::erase_to_line_start;
                else if (erase.how == How::to_line_end)
                    out += sequence::erase_to_line_end;
                else
                    out += sequence::erase_characters(erase.end - column);
                column = erase.end - 1;
                continue;
            }
            written_to = erase.end - 1;
        }
        move_to(out, frame, row, column);
        put(out, cell);
    }
}

// Writing a run costs a byte for each changed blank and, between them, the cheaper of
// writing the unchanged cells again and a move (about four bytes). Erasing costs its
// sequence, and a move past the run when a change follows on the row (EL 1 leaves the
// cursor on the run's last blank: only that blank is written again).
Renderer::Erase Renderer::erase_for(const Frame& frame, int row, int column,
                                    int last_changed) const {
    using How = Erase::How;
    const Cell& blank = frame.at(row, column);
    if (!is_blank(blank) || !style_.background_erase) return {How::write, column + 1};
    int end = column;
    int writing = 0;
    int gap = 0;
    for (; end <= screen_columns && same_blank(frame.at(row, end), blank); ++end) {
        if (changed(frame, row, end)) {
            writing += 1 + std::min(gap, 4);
            gap = 0;
        } else {
            ++gap;
        }
    }
    const bool more = last_changed >= end;
    bool from_line_start = more;
    for (int c = 1; c < column && from_line_start; ++c)
        from_line_start = same_blank(frame.at(row, c), blank);

    How how = How::characters;
    int erasing = static_cast<int>(sequence::counted_size(end - column)) + (more ? 4 : 0);
    if (from_line_start) {
        how = How::to_line_start, erasing = 5;
    } else if (end > screen_columns && exact_width_) {
        how = How::to_line_end, erasing = 3;
    }
    return {erasing < writing ? how : How::write, end};
}

// The block of rows of the text window that, shifted, would spare the most glyphs. Only the
// shifts that bring some changed row its content are looked at.
std::optional<Renderer::RowMove> Renderer::row_move(const Frame& frame) const {
    if (!shown_) return std::nullopt;
    const auto same = [&](int row, int source) {
        return same_cells(frame.cells[row - 1], shown_->cells[source - 1]);
    };
    std::array<int, window_rows + 1> glyphs{};   // of the rows that changed; 0 for the others
    std::array<bool, 2 * window_rows> shifts{};  // shift + window_rows
    bool any = false;
    for (int row = 1; row <= window_rows; ++row) {
        if (same(row, row)) continue;
        glyphs[row] = glyph_bytes(frame.cells[row - 1], *glyphs_);
        if (glyphs[row] == 0) continue;
        for (int source = 1; source <= window_rows; ++source) {
            if (source != row && same(row, source)) {
                shifts[static_cast<std::size_t>(source - row + window_rows)] = true;
                any = true;
            }
        }
    }
    if (!any) return std::nullopt;
    RowMove best;
    int best_saved = 0;
    for (int shift = 1 - window_rows; shift < window_rows; ++shift) {
        if (!shifts[static_cast<std::size_t>(shift + window_rows)]) continue;
        int first = 0;
        int saved = 0;
        for (int row = 1; row <= window_rows + 1; ++row) {
            const int source = row + shift;
            if (row <= window_rows && source >= 1 && source <= window_rows && same(row, source)) {
                if (first == 0) first = row, saved = 0;
                saved += glyphs[row];
            } else if (first != 0) {
                if (saved > best_saved) best = {first, row - 1, shift}, best_saved = saved;
                first = 0;
            }
        }
    }
    if (best_saved == 0) return std::nullopt;
    return best;
}

// A scrolling region over the block and the rows it comes from, lines deleted (the rows
// move up) or inserted (down) at its top. The rows the move empties are filled in the
// default colours, so that nothing beyond column 80 is coloured; they are drawn afterwards.
void Renderer::move_rows(std::string& out, const RowMove& move) {
    const int count = move.shift > 0 ? move.shift : -move.shift;
    const int top = move.shift > 0 ? move.first : move.first + move.shift;
    const int bottom = move.shift > 0 ? move.last + move.shift : move.last;
    out += sequence::scroll_region(top, bottom);
    out += cursor_position(top, 1);
    out += sequence::default_colours;
    pen_.reset();
    out += move.shift > 0 ? sequence::delete_lines(count) : sequence::insert_lines(count);
    out += sequence::whole_screen_region;
    position_ = Position{1, 1};

    Frame moved = *shown_;
    for (int row = top; row <= bottom; ++row) {
        const int source = row + move.shift;
        if (source >= top && source <= bottom)
            moved.cells[row - 1] = shown_->cells[source - 1];
        else
            moved.cells[row - 1].fill(unknown_cell);
    }
    shown_ = moved;
}

// The cheapest way there: an absolute position, a relative move, or (on the same row, when
// the cells between are in the current colours) writing those cells again. The moves are
// weighed by their lengths and only the cheapest is built: this runs for every gap a frame
// leaves.
void Renderer::move_to(std::string& out, const Frame& frame, int row, int column) {
    if (position_ && position_->row == row && position_->column == column) return;
    if (!position_) {
        out += cursor_position(row, column);
        position_ = Position{row, column};
        return;
    }
    const Position at = *position_;
    position_ = Position{row, column};
    const RelativeMove relative = relative_move(at, row, column);
    const std::size_t absolute = sequence::cursor_position_size(row, column);
    const std::size_t best = std::min(relative.size, absolute);

    if (row == at.row && at.column > 0 && at.column < column && pen_) {
        std::string cells;
        int c = at.column;
        for (; c < column && cells.size() <= best; ++c) {
            const Cell& cell = frame.at(row, c);
            const Glyph& glyph = (*glyphs_)[cell.code];
            if (Pen{cell.foreground, cell.background} != *pen_ || !in_set(glyph.set)) break;
            cells += glyph.view();
        }
        if (c == column && cells.size() <= best) {
            out += cells;
            return;
        }
    }
    if (relative.size >= absolute) {
        out += cursor_position(row, column);
        return;
    }
    using enum RelativeMove::Vertical;
    switch (relative.vertical) {
        case none:
            break;
        case down:
            out += sequence::cursor_down(row - at.row);
            break;
        case line_feeds:
            out.append(static_cast<std::size_t>(row - at.row), '\n');
            break;
        case up:
            out += sequence::cursor_up(at.row - row);
            break;
    }
    using enum RelativeMove::Horizontal;
    switch (relative.horizontal) {
        case stay:
            break;
        case carriage_return:
            out += '\r';
            break;
        case to_column:
            out += sequence::cursor_to_column(column);
            break;
        case return_and_forward:
            out += '\r';
            out += sequence::cursor_forward(column - 1);
            break;
        case forward:
            out += sequence::cursor_forward(column - at.column);
            break;
        case back:
            out += sequence::cursor_back(at.column - column);
            break;
        // Backspaces move left without erasing anything in raw output.
        case backspaces:
            out.append(static_cast<std::size_t>(at.column - column), '\b');
            break;
    }
}

// The shortest relative move: down by a sequence or by line feeds, or up; then to the column
// by a return, a column's number, a return and a move forward, or a move forward or back from
// the cursor's column (when known), or backspaces. Of equal lengths the first is taken.
Renderer::RelativeMove Renderer::relative_move(Position at, int row, int column) {
    using sequence::counted_size;
    RelativeMove move;
    std::size_t vertical = 0;
    if (row > at.row) {
        const auto line_feeds = static_cast<std::size_t>(row - at.row);
        const std::size_t down = counted_size(row - at.row);
        move.vertical =
            line_feeds < down ? RelativeMove::Vertical::line_feeds : RelativeMove::Vertical::down;
        vertical = std::min(line_feeds, down);
    } else if (row < at.row) {
        vertical = counted_size(at.row - row);
        move.vertical = RelativeMove::Vertical::up;
    }
    std::size_t horizontal = 0;
    const auto consider = [&](RelativeMove::Horizontal how, std::size_t size) {
        if (size < horizontal) move.horizontal = how, horizontal = size;
    };
    if (at.column != column) {
        if (column == 1) {
            move.horizontal = RelativeMove::Horizontal::carriage_return, horizontal = 1;
        } else {
            move.horizontal = RelativeMove::Horizontal::to_column;
            horizontal = counted_size(column);
            consider(RelativeMove::Horizontal::return_and_forward, 1 + counted_size(column - 1));
            if (at.column > 0 && column > at.column) {
                consider(RelativeMove::Horizontal::forward, counted_size(column - at.column));
            } else if (at.column > 0) {
                consider(RelativeMove::Horizontal::back, counted_size(at.column - column));
                consider(RelativeMove::Horizontal::backspaces,
                         static_cast<std::size_t>(at.column - column));
            }
        }
    }
    move.size = vertical + horizontal;
    return move;
}

void Renderer::put(std::string& out, const Cell& cell) {
    set_pen(out, Pen{cell.foreground, cell.background});
    const Glyph& glyph = (*glyphs_)[cell.code];
    select_set(out, glyph.set);
    out += glyph.view();
    position_->column = position_->column == screen_columns ? 0 : position_->column + 1;
}

bool Renderer::in_set(Glyph::Set set) const {
    return set == Glyph::Set::either || line_drawing_ == (set == Glyph::Set::line_drawing);
}

void Renderer::select_set(std::string& out, Glyph::Set set) {
    if (in_set(set)) return;
    line_drawing_ = set == Glyph::Set::line_drawing;
    out += line_drawing_ ? sequence::line_drawing_set : sequence::ascii_set;
}

void Renderer::set_pen(std::string& out, Pen pen) {
    if (pen_ == pen) return;
    std::string parameters;
    if (!pen_ || pen_->foreground != pen.foreground) {
        parameters = sequence::colour_parameter(pen.foreground, true, style_.truecolor);
    }
    if (!pen_ || pen_->background != pen.background) {
        if (!parameters.empty()) parameters += ';';
        parameters += sequence::colour_parameter(pen.background, false, style_.truecolor);
    }
    out += sequence::set_colours(parameters);
    pen_ = pen;
}

void Renderer::show_cursor(std::string& out, const CursorState& cursor) {
    move_to(out, *shown_, cursor.row, cursor.column);
    const int shape = cursor_shape_parameter(cursor, style_.linux_console);
    // Shown first: GNU screen turns showing into the outer terminal's own cursor, shape and all.
    if (cursor_visible_ != true) {
        out += sequence::show_cursor;
        cursor_visible_ = true;
    }
    if (cursor_shape_ != shape) {
        out += sequence::cursor_shape(shape, style_.linux_console);
        cursor_shape_ = shape;
    }
}

}  // namespace orbical
