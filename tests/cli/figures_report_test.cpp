#include "cli/figures_report.h"

#include <gtest/gtest.h>

#include <string>

namespace orbical {
namespace {

// The textbook site (35 N, 100 W, satellite at 90 W): the figures the page reads.
TEST(FiguresJson, GivesTheFiguresAsOneObject) {
    const std::string json = figures_json({-100, 35, -90, {2026, 6, 21}, {}});
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.back(), '}');
    EXPECT_NE(json.find("\"azimuth\":162.9,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"azimuth_from_south\":17.1,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"elevation\":48.0,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"below_horizon\":false,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"magnetic_model\":\"WMM2025\","), std::string::npos) << json;
    EXPECT_NE(json.find("\"bracket_elevation\":null,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"screen_azimuth\":163,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"screen_elevation\":48,\"screen_below_horizon\":false}"),
              std::string::npos)
        << json;
}

TEST(FiguresJson, RefusesAValueWithOneFrenchLine) {
    EXPECT_EQ(figures_json({-100, 95, -90, {2031, 1, 1}, {}}),
              "{\"error\":\"latitude « 95 » hors limites : elle est comprise entre -90 et 90 "
              "degrés\"}");
}

}  // namespace
}  // namespace orbical
