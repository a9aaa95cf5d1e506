// Reading the console's screen as text, and comparing it with a golden file.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/frame.h"

namespace orbical::test {

// The 25 rows of the frame in UTF-8, trailing blanks removed.
std::vector<std::string> text_rows(const Frame& frame);
// One row, 1-based, in UTF-8, trailing blanks kept (80 glyphs).
std::string screen_row(const Frame& frame, int row);
// COUNT cells of a row from a column (1-based): in UTF-8, or as code page 437 codes.
std::string cell_glyphs(const Frame& frame, int row, int column, int count);
std::string cell_codes(const Frame& frame, int row, int column, int count);
// Whether some row holds the text.
bool any_row_has(const std::vector<std::string>& rows, std::string_view text);
// The golden file tests/golden/NAME: UTF-8, one line per row, trailing blanks removed,
// padded to 25 rows.
std::vector<std::string> golden_rows(const std::string& name);
// Passes when every row of the frame equals the golden file's; the message shows each
// differing row, both versions.
::testing::AssertionResult screen_matches(const Frame& frame, const std::string& golden_name);
// Passes when the first COUNT rows are equal (a missing row counts as empty); the message
// is each differing row, both versions.
::testing::AssertionResult rows_match(const std::vector<std::string>& actual,
                                      const std::vector<std::string>& expected, int count);
// Passes when every cell of rows first..last (columns 1-80) has these colours.
::testing::AssertionResult colours_are(const Frame& frame, int first_row, int last_row,
                                       int foreground, int background);

}  // namespace orbical::test
