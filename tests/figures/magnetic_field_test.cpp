#include "figures/magnetic_field.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orbical {
namespace {

struct TestPoint {
    double year, height_km, latitude, longitude, declination;
};

// NOAA's test values for the 2025 model, as shipped with its coefficients (columns: date,
// altitude km, latitude, longitude, X, Y, Z, H, F, inclination, declination, grid variation).
std::vector<TestPoint> official_test_points() {
    std::ifstream file(ORBICAL_FIXTURE_DIR "/wmm2025_test_values.csv");
    std::vector<TestPoint> points;
    std::string line;
    std::getline(file, line);  // the header
    while (std::getline(file, line)) {
        std::vector<double> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');) cells.push_back(std::stod(cell));
        points.push_back({cells[0], cells[1], cells[2], cells[3], cells[10]});
    }
    return points;
}

TEST(MagneticField, GivesTheOfficialDeclinationsWithinAHundredthOfADegree) {
    const std::vector<TestPoint> points = official_test_points();
    ASSERT_EQ(points.size(), 100u);
    for (const TestPoint& p : points) {
        const MagneticField field(p.year);
        EXPECT_NEAR(field.declination(p.latitude, p.longitude, p.height_km), p.declination, 0.01)
            << p.year << " " << p.latitude << " " << p.longitude << " " << p.height_km;
    }
}

// The twelve test values of the WMM2025 technical report (NOAA NCEI and BGS): two dates, two
// heights, three places.
TEST(MagneticField, GivesTheTechnicalReportsTwelveTestValues) {
    const TestPoint report[] = {
        {2025.0, 0, 80, 0, 1.28},   {2025.0, 0, 0, 120, -0.16},   {2025.0, 0, -80, 240, 68.78},
        {2025.0, 100, 80, 0, 0.85}, {2025.0, 100, 0, 120, -0.15}, {2025.0, 100, -80, 240, 68.21},
        {2027.5, 0, 80, 0, 2.59},   {2027.5, 0, 0, 120, -0.24},   {2027.5, 0, -80, 240, 68.49},
        {2027.5, 100, 80, 0, 2.16}, {2027.5, 100, 0, 120, -0.23}, {2027.5, 100, -80, 240, 67.93},
    };
    for (const TestPoint& p : report) {
        const MagneticField field(p.year);
        EXPECT_NEAR(field.declination(p.latitude, p.longitude, p.height_km), p.declination, 0.01)
            << p.year << " " << p.latitude << " " << p.longitude << " " << p.height_km;
    }
}

TEST(MagneticField, CoversTheModelsWindowOnly) {
    EXPECT_FALSE(magnetic_model_covers(2024.999));
    EXPECT_TRUE(magnetic_model_covers(2025.0));
    EXPECT_TRUE(magnetic_model_covers(2029.999));
    EXPECT_TRUE(magnetic_model_covers(2030.0));
    EXPECT_FALSE(magnetic_model_covers(2030.001));
}

}  // namespace
}  // namespace orbical
