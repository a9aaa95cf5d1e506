// The whole degrees the figures give beside the results screen's, for the sites the pointing
// tests type: the golden results screens, and the look angles' own cases.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "figures/installation_figures.h"
#include "support/case_name.h"
#include "support/screen_text.h"

namespace orbical {
namespace {

struct Case {
    std::string name;
    double latitude, longitude, satellite;  // degrees as typed
    // The golden results screen whose "Azimut =" and "Site   =" give the whole degrees, or
    // else the degrees themselves.
    std::string golden;
    int azimuth = 0;
    std::optional<int> elevation;  // none below the horizon, where the screen shows none
};
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// The number that follows a label on a golden screen's row.
std::optional<int> number_after(const std::vector<std::string>& rows, const std::string& label) {
    for (const std::string& row : rows) {
        const std::size_t at = row.find(label);
        if (at != std::string::npos) return std::stoi(row.substr(at + label.size()));
    }
    return std::nullopt;
}

const Case cases[] = {
    {"golden east of south", 48, 6, 19.2, "results_east_of_south.txt", 0, {}},
    {"golden due south", 48, 19.2, 19.2, "results_due_south.txt", 0, {}},
    {"golden west of south", 48, -5.5, -31, "results_west_of_south.txt", 0, {}},
    {"golden below the horizon", 75, 6, 60, "results_below_horizon.txt", 0, {}},
    {"golden Paris", 48.85, 2.35, 19.2, "results_paris.txt", 0, {}},
    {"satellite at 60E", 48, 6, 60, "", 118, 15},
    {"satellite at 19W", 48, 6, -19, "", 212, 30},
    {"equator, satellite to the east", 0, 6, 19.2, "", 90, 74},
    {"equator, satellite to the west", 0, 6, -19, "", 270, 61},
    {"equator, under the satellite", 0, 19.2, 19.2, "", 180, 90},
};

class ScreenFigures : public ::testing::TestWithParam<Case> {};

TEST_P(ScreenFigures, AreTheResultsScreensWholeDegrees) {
    Case c = GetParam();
    if (!c.golden.empty()) {
        const std::vector<std::string> rows = test::golden_rows(c.golden);
        c.azimuth = number_after(rows, "Azimut =").value();
        c.elevation = number_after(rows, "Site   =");
    }
    const FiguresAnswer answer =
        installation_figures({c.longitude, c.latitude, c.satellite, {2026, 6, 1}, {}});
    ASSERT_TRUE(answer.figures && answer.figures->screen);
    EXPECT_EQ(answer.figures->screen->azimuth, c.azimuth);
    if (c.elevation)
        EXPECT_EQ(answer.figures->screen->elevation, *c.elevation);
    else
        EXPECT_TRUE(answer.figures->below_horizon);
}

INSTANTIATE_TEST_SUITE_P(Figures, ScreenFigures, ::testing::ValuesIn(cases), test::by_case_name);

// The screens take no site south of the equator: there are no whole degrees to give.
TEST(ScreenFigures, AreNoneSouthOfTheEquator) {
    const FiguresAnswer answer = installation_figures({18.4, -33.9, -5, {2026, 6, 1}, {}});
    ASSERT_TRUE(answer.figures);
    EXPECT_FALSE(answer.figures->screen);
}

}  // namespace
}  // namespace orbical
