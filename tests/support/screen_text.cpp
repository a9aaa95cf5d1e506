/*
 * Turns the frame's cells into lines of text and compares them with expected rows. A screen
 * comparison loads the golden file, converts the frame and passes both to the row comparison,
 * which gathers every difference before it fails. The colour check reads the cells directly and
 * stops at the first one that differs. Rows and columns count from 1 in the frame, while the
 * vectors of rows count from 0.
 */
#include "support/screen_text.h"

#include <fstream>
#include <sstream>

#include "console/cp437.h"

namespace orbical::test {

namespace {
std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}
}  // namespace

std::string screen_row(const Frame& frame, int row) {
    return cell_glyphs(frame, row, 1, screen_columns);
}

std::string cell_glyphs(const Frame& frame, int row, int column, int count) {
    std::string out;
    // A glyph may take several bytes in UTF-8, so byte offsets in the result are not column
    // offsets.
    for (int c = column; c < column + count; ++c) out += cp437_glyph_utf8(frame.at(row, c).code);
    return out;
}

// One byte per cell, so offsets follow columns: from column 3, the cell in column 5 is at index 2.
std::string cell_codes(const Frame& frame, int row, int column, int count) {
    std::string out;
    for (int c = column; c < column + count; ++c)
        out.push_back(static_cast<char>(frame.at(row, c).code));
    return out;
}

std::vector<std::string> text_rows(const Frame& frame) {
    std::vector<std::string> rows;
    for (int r = 1; r <= screen_rows; ++r) rows.push_back(rtrim(screen_row(frame, r)));
    return rows;
}

// The search stays within a single row, so text that runs on into the next row is not found.
bool any_row_has(const std::vector<std::string>& rows, std::string_view text) {
    for (const auto& row : rows)
        if (row.find(text) != std::string::npos) return true;
    return false;
}

std::vector<std::string> golden_rows(const std::string& name) {
    std::ifstream in(std::string(ORBICAL_GOLDEN_DIR) + "/" + name);
    std::vector<std::string> rows;
    // No rows at all means that the file did not open; an opened file, even an empty one, is
    // resized to the full screen below. The screen comparison relies on this to report a missing
    // file.
    if (!in) return rows;
    std::string line;
    while (std::getline(in, line) && rows.size() < static_cast<std::size_t>(screen_rows))
        rows.push_back(rtrim(line));
    rows.resize(screen_rows);
    return rows;
}

::testing::AssertionResult screen_matches(const Frame& frame, const std::string& golden_name) {
    const auto expected = golden_rows(golden_name);
    if (expected.empty()) return ::testing::AssertionFailure() << "no golden file " << golden_name;
    const auto same = rows_match(text_rows(frame), expected, screen_rows);
    if (same) return same;
    return ::testing::AssertionFailure() << golden_name << " differs:\n" << same.message();
}

::testing::AssertionResult rows_match(const std::vector<std::string>& actual,
                                      const std::vector<std::string>& expected, int count) {
    const auto row = [](const std::vector<std::string>& rows, std::size_t r) {
        return r < rows.size() ? rows[r] : std::string();
    };
    std::ostringstream diff;
    for (std::size_t r = 0; r < static_cast<std::size_t>(count); ++r) {
        if (row(actual, r) != row(expected, r)) {
            diff << "row " << r + 1 << "\n  expected: [" << row(expected, r) << "]\n  actual:   ["
                 << row(actual, r) << "]\n";
        }
    }
    // Each differing row writes at least its heading, so an empty message means that all rows
    // agreed.
    if (diff.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << diff.str();
}

::testing::AssertionResult colours_are(const Frame& frame, int first_row, int last_row,
                                       int foreground, int background) {
    // An empty range, with the first row above the last, passes.
    for (int r = first_row; r <= last_row; ++r) {
        for (int c = 1; c <= screen_columns; ++c) {
            const Cell& cell = frame.at(r, c);
            if (cell.foreground != foreground || cell.background != background) {
                return ::testing::AssertionFailure()
                       << "cell (" << r << ", " << c << ") has colours " << int(cell.foreground)
                       << " on " << int(cell.background) << ", expected " << foreground << " on "
                       << background;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace orbical::test
