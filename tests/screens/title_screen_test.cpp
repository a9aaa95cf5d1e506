#include "screens/title_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/key.h"
#include "support/program_run.h"

namespace orbical {
namespace {

using test::Outcome;
using test::ProgramRun;

// The block letters: only double-line strokes, each letter in its own cell with a blank
// column between cells, the I on a centre stem.
TEST(TitleScreen, BlockLettersFollowTheConstructionRules) {
    ProgramRun run({char_key('x')});
    ASSERT_EQ(run.run(show_title_screen), Outcome::returned);
    const std::u32string allowed = U" ═║╔╗╚╝╠╣╦╩";
    const auto glyph = [&](int row, int column) {
        return cp437_glyphs[run.frame().at(row, column).code];
    };
    struct Group {
        int first_row;
        std::vector<std::pair<int, int>> cells;  // first and last column of each letter
    };
    const Group groups[] = {
        {6, {{10, 17}, {19, 26}, {28, 35}}},             // O R B
        {13, {{37, 43}, {45, 52}, {54, 61}, {63, 70}}},  // I C A L
    };
    for (const Group& group : groups) {
        for (std::size_t k = 0; k < group.cells.size(); ++k) {
            const auto [first, last] = group.cells[k];
            SCOPED_TRACE("letter from column " + std::to_string(first));
            bool first_used = false;
            bool last_used = false;
            for (int row = group.first_row; row < group.first_row + 5; ++row) {
                for (int column = first; column <= last; ++column) {
                    EXPECT_NE(allowed.find(glyph(row, column)), std::u32string::npos)
                        << "row " << row << ", column " << column;
                }
                first_used = first_used || glyph(row, first) != U' ';
                last_used = last_used || glyph(row, last) != U' ';
                if (k + 1 < group.cells.size()) {
                    EXPECT_EQ(glyph(row, last + 1), U' ');
                }
            }
            EXPECT_TRUE(first_used && last_used) << "the letter does not fill its cell";
        }
    }
    // The I: its stem in the fourth column of its cell, alone on the middle rows, hanging from
    // the top bar and standing on the foot.
    EXPECT_EQ(glyph(13, 40), U'╦');
    EXPECT_EQ(glyph(17, 40), U'╩');
    for (int row = 14; row <= 16; ++row) {
        for (int column = 37; column <= 43; ++column) {
            EXPECT_EQ(glyph(row, column), column == 40 ? U'║' : U' ') << "row " << row;
        }
    }
}

}  // namespace
}  // namespace orbical
