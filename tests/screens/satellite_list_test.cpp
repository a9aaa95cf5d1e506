#include "screens/satellite_list.h"

#include <gtest/gtest.h>

#include <array>

namespace orbical {
namespace {

// The positions of satellites 1 to 12, as the published list gives them.
TEST(SatelliteList, HoldsTheListedPositions) {
    std::array<float, 12> positions{};
    for (std::size_t i = 0; i < satellite_list.size(); ++i)
        positions[i] = satellite_list[i].position;
    const std::array<float, 12> expected = {60.0f, 23.5f, 19.2f,  16.0f,  13.0f,  10.0f,
                                            -1.0f, -5.0f, -19.0f, -19.0f, -27.5f, -31.0f};
    EXPECT_EQ(positions, expected);
    // Satellite 3 is the single-precision 19.2, which is not the double 19.2.
    EXPECT_NE(static_cast<double>(positions[2]), 19.2);
    EXPECT_EQ(positions[8], positions[9]);
}

}  // namespace
}  // namespace orbical
