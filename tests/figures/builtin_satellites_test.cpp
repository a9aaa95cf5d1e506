#include "figures/builtin_satellites.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/screen_text.h"

namespace orbical {
namespace {

// The positions of satellites 1 to 12, as the published list gives them.
TEST(BuiltinSatellites, HoldTheListedPositions) {
    std::array<float, 12> positions{};
    for (std::size_t i = 0; i < builtin_satellites.size(); ++i)
        positions[i] = builtin_satellites[i].position;
    const std::array<float, 12> expected = {60.0f, 23.5f, 19.2f,  16.0f,  13.0f,  10.0f,
                                            -1.0f, -5.0f, -19.0f, -19.0f, -27.5f, -31.0f};
    EXPECT_EQ(positions, expected);
    // Satellite 3 is the single-precision 19.2, which is not the double 19.2.
    EXPECT_NE(static_cast<double>(positions[2]), 19.2);
    EXPECT_EQ(positions[8], positions[9]);
}

// The rows composed from the fields are the list's rows 10 to 21 from column 5, on the page
// of menu item L and under the pointing head, and the line after them is "13 = Autre
// satellite" (row 22, which only the pointing sequence shows).
TEST(BuiltinSatellites, ComposeTheRowsOfTheGoldenLists) {
    for (const std::string golden : {"satellite_list_page.txt", "satellite_list_pointing.txt"}) {
        const std::vector<std::string> rows = test::golden_rows(golden);
        ASSERT_FALSE(rows[9].empty()) << golden;
        for (std::size_t i = 0; i < builtin_satellites.size(); ++i)
            EXPECT_EQ(std::string(4, ' ') + satellite_row(builtin_satellites[i]), rows[9 + i])
                << golden;
    }
    EXPECT_EQ(std::string(4, ' ') + numbered_row(other_satellite_number, "Autre satellite"),
              test::golden_rows("satellite_list_pointing.txt")[21]);
}

}  // namespace
}  // namespace orbical
