/*
 * Checks that four texts of 80 characters, written one after another, fill rows 1 to 4 with no
 * blank row between them.
 */
#include "console/screen_model.h"

#include <gtest/gtest.h>

#include <string>

namespace orbical {
namespace {

void write(ScreenModel& m, const std::string& text) {
    m.fit(text.size());
    for (const char c : text) m.put(static_cast<unsigned char>(c));
}

TEST(ScreenModel, FourEightyCharacterTextsFillRowsOneToFour) {
    ScreenModel m;
    m.clear();
    for (char c : std::string("ABCD")) write(m, std::string(80, c));
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(m.read_cell(r, 1), "ABCD"[r - 1]);
        EXPECT_EQ(m.read_cell(r, 80), "ABCD"[r - 1]);
    }
    EXPECT_EQ(m.row(), 4);
    // Column 81 stands for the pending wrap: row 4 is full, the cursor has not moved on, and the
    // frame shows it at 80.
    EXPECT_EQ(m.column(), 81);
    EXPECT_EQ(m.frame().cursor.column, 80);
}

}  // namespace
}  // namespace orbical
