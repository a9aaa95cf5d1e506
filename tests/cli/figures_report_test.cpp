#include "cli/figures_report.h"

#include <gtest/gtest.h>

#include <charconv>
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

// A value echoed as given: the digits the C++ library finds shortest (Ryu's), whether the
// figure has a few decimals, sits at the edges of the quick path for typed coordinates
// (a millionth, a million, no digit before the point) or has none that short.
TEST(ShortestDigits, AreTheLibrarysShortestRoundTrip) {
#if defined(__cpp_lib_to_chars)
    const double cases[] = {19.2,      -96.50707,
                            0.05,      -0.05,
                            2.35,      360.0,
                            -180.0,    1e-6,
                            -1e-6,     1.5e-6,
                            0.1 + 0.2, 999999.9,
                            999999.95, 1e6,
                            1234567.5, 123.4567891,
                            1e-7,      5e-324,
                            -0.0,      0.0,
                            1e30,      0.30000000000000004};
    for (const double value : cases) {
        char text[400];
        const auto result =
            std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
        EXPECT_EQ(shortest(value), std::string(text, result.ptr)) << value;
    }
#else
    GTEST_SKIP() << "no to_chars for doubles in this C++ library";
#endif
}

}  // namespace
}  // namespace orbical
