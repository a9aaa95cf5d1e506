#include "figures/installation_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/screen_text.h"

namespace orbical {
namespace {

// The textbook site: 35 N, 100 W, satellite at 90 W.
const FiguresQuery textbook{-100, 35, -90, {2026, 6, 21}, {}};

struct Refused {
    std::string name;
    FiguresQuery query;
    FiguresRefusal refusal;
};
void PrintTo(const Refused& c, std::ostream* out) {
    *out << c.name;
}

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
const Refused refused[] = {
    {"latitude beyond the north pole",
     {-100, 90.01, -90, {2026, 6, 21}, {}},
     FiguresRefusal::latitude},
    {"latitude beyond the south pole",
     {-100, -91, -90, {2026, 6, 21}, {}},
     FiguresRefusal::latitude},
    {"latitude not a number", {-100, nan, -90, {2026, 6, 21}, {}}, FiguresRefusal::latitude},
    {"longitude beyond single precision",
     {1e39, 35, -90, {2026, 6, 21}, {}},
     FiguresRefusal::longitude},
    {"longitude past a turn east", {370, 35, -90, {2026, 6, 21}, {}}, FiguresRefusal::longitude},
    {"longitude past 180 west", {-190, 35, -90, {2026, 6, 21}, {}}, FiguresRefusal::longitude},
    {"satellite far beyond a turn", {-100, 35, 1e30, {2026, 6, 21}, {}}, FiguresRefusal::satellite},
    {"satellite not a number", {-100, 35, nan, {2026, 6, 21}, {}}, FiguresRefusal::satellite},
    {"offset of a quarter turn", {-100, 35, -90, {2026, 6, 21}, 90.0}, FiguresRefusal::offset},
    {"offset past the steepest dish", {-100, 35, -90, {2026, 6, 21}, 45.5}, FiguresRefusal::offset},
    {"a negative offset", {-100, 35, -90, {2026, 6, 21}, -1.0}, FiguresRefusal::offset},
    {"the 30th of February", {-100, 35, -90, {2026, 2, 30}, {}}, FiguresRefusal::date},
};

class RefusedQueries : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedQueries, GiveNoFiguresAndSayWhich) {
    const FiguresAnswer answer = installation_figures(GetParam().query);
    EXPECT_FALSE(answer.figures);
    EXPECT_EQ(answer.refusal, GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(InstallationFigures, RefusedQueries, ::testing::ValuesIn(refused),
                         test::by_case_name);

// The bounds themselves are taken: 180 W, 360 E (the same meridian as 0), a prime-focus dish
// and the steepest offset dish.
TEST(InstallationFigures, TakeTheBoundsThemselves) {
    for (const FiguresQuery& q : {FiguresQuery{-180, 35, -170, {2026, 6, 21}, 0.0},
                                  FiguresQuery{360, 35, 10, {2026, 6, 21}, 45.0}})
        EXPECT_TRUE(installation_figures(q).figures) << q.longitude;
}

// Outside the magnetic model's years every figure but the compass's is given.
TEST(InstallationFigures, OutsideTheModelsYearsLeaveOutTheCompassAlone) {
    for (const CivilDate date : {CivilDate{2024, 12, 31}, CivilDate{2030, 1, 2}}) {
        FiguresQuery q = textbook;
        q.date = date;
        const auto f = installation_figures(q).figures;
        ASSERT_TRUE(f) << date.year;
        EXPECT_FALSE(f->declination);
        EXPECT_FALSE(f->magnetic_azimuth);
        EXPECT_FALSE(f->horizontal_field);
        EXPECT_NEAR(f->azimuth, 162.9, 0.05);
        EXPECT_FALSE(f->sun_times.empty());
    }
}

TEST(InstallationFigures, TakeTheModelsFirstAndLastDays) {
    for (const CivilDate date : {CivilDate{2025, 1, 1}, CivilDate{2030, 1, 1}}) {
        FiguresQuery q = textbook;
        q.date = date;
        EXPECT_TRUE(installation_figures(q).figures) << date.year;
    }
}

// The bracket is the elevation less the offset; the compass shows the true bearing less the
// east declination; south of it, east is positive.
TEST(InstallationFigures, DeriveTheBracketTheCompassAndTheSideOfSouth) {
    FiguresQuery q = textbook;
    q.offset = 25.0;
    const InstallationFigures f = *installation_figures(q).figures;
    EXPECT_DOUBLE_EQ(*f.bracket_elevation, f.elevation - 25.0);
    EXPECT_NEAR(*f.magnetic_azimuth, f.azimuth - *f.declination, 1e-9);
    EXPECT_NEAR(f.azimuth_from_south, 17.1, 0.1);
    EXPECT_FALSE(installation_figures(textbook).figures->bracket_elevation);
}

// A bearing just east of north less an east declination is a bearing just west of north.
TEST(InstallationFigures, KeepTheMagneticBearingWithinATurn) {
    // Cape Town's declination is about 25 W, and the satellite stands west of north there.
    const InstallationFigures f =
        *installation_figures({18.4, -33.9, -5, {2026, 6, 1}, {}}).figures;
    EXPECT_GE(*f.magnetic_azimuth, 0.0);
    EXPECT_LT(*f.magnetic_azimuth, 360.0);
    EXPECT_NEAR(std::fmod(f.azimuth - *f.declination + 360.0, 360.0), *f.magnetic_azimuth, 1e-9);
}

// A longitude counted east past 180 is the same meridian, with the same day and the same sun.
TEST(InstallationFigures, TakeALongitudeCountedEastAsItsMeridian) {
    const InstallationFigures a = *installation_figures({-10, 48, -5, {2026, 12, 24}, {}}).figures;
    const InstallationFigures b = *installation_figures({350, 48, 355, {2026, 12, 24}, {}}).figures;
    EXPECT_NEAR(a.azimuth, b.azimuth, 1e-9);
    EXPECT_NEAR(*a.declination, *b.declination, 1e-9);
    ASSERT_EQ(a.sun_times.size(), b.sun_times.size());
    for (std::size_t i = 0; i < a.sun_times.size(); ++i)
        EXPECT_NEAR(a.sun_times[i].utc_seconds, b.sun_times[i].utc_seconds, 1.0);
}

// No shadow to read for a dish that points at the ground; none either when asked for none.
TEST(InstallationFigures, GiveNoSunTimesBelowTheHorizonOrWhenLeftOut) {
    EXPECT_TRUE(installation_figures({6, 48, -120, {2026, 6, 21}, {}}).figures->sun_times.empty());
    FiguresQuery q = textbook;
    EXPECT_FALSE(installation_figures(q).figures->sun_times.empty());
    q.with_sun_times = false;
    EXPECT_TRUE(installation_figures(q).figures->sun_times.empty());
}

// The whole degrees the figures give beside the results screen's, for the sites the results
// screen's tests type: the golden results screens, and the look angles' own cases.
struct ScreenCase {
    std::string name;
    double latitude, longitude, satellite;  // degrees as typed
    // The golden results screen whose "Azimut =" and "Site   =" give the whole degrees, or
    // else the degrees themselves.
    std::string golden;
    int azimuth = 0;
    std::optional<int> elevation;  // none below the horizon, where the screen shows none
};
void PrintTo(const ScreenCase& c, std::ostream* out) {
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

const ScreenCase screen_cases[] = {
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

class ScreenFigures : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenFigures, AreTheResultsScreensWholeDegrees) {
    ScreenCase c = GetParam();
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

INSTANTIATE_TEST_SUITE_P(Figures, ScreenFigures, ::testing::ValuesIn(screen_cases),
                         test::by_case_name);

// The screens take no site south of the equator: there are no whole degrees to give.
TEST(ScreenFigures, AreNoneSouthOfTheEquator) {
    const FiguresAnswer answer = installation_figures({18.4, -33.9, -5, {2026, 6, 1}, {}});
    ASSERT_TRUE(answer.figures);
    EXPECT_FALSE(answer.figures->screen);
}

}  // namespace
}  // namespace orbical
