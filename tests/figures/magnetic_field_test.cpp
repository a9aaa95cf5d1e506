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

TEST(MagneticField, CoversTheModelsWindowOnly) {
    EXPECT_FALSE(magnetic_model_covers(2024.999));
    EXPECT_TRUE(magnetic_model_covers(2025.0));
    EXPECT_TRUE(magnetic_model_covers(2029.999));
    EXPECT_TRUE(magnetic_model_covers(2030.0));
    EXPECT_FALSE(magnetic_model_covers(2030.001));
}

}  // namespace
}  // namespace orbical
