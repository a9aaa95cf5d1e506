#include "figures/sun_position.h"

#include <gtest/gtest.h>

#include "figures/civil_date.h"

namespace orbical {
namespace {

// NREL's solar position algorithm, the reference example of its report (TP-560-34302):
// 2003-10-17 12:30:30 local time at UTC-7, 39.742476 N, 105.1786 W, 1830.14 m, 820 hPa,
// 11 C: topocentric azimuth 194.34024 (eastward from north), zenith 50.11162 (refracted).
TEST(SunPosition, AgreesWithTheSolarPositionAlgorithmsReferenceExample) {
    const double utc = static_cast<double>(days_since_epoch({2003, 10, 17})) * 86400.0 +
                       (12 + 7) * 3600.0 + 30 * 60.0 + 30.0;
    const SunDirection d = sun_direction(sun_place(utc), 39.742476, -105.1786);
    EXPECT_NEAR(d.azimuth, 194.34024, 0.02);
    const double zenith = 90.0 - d.altitude - atmospheric_refraction(d.altitude, 820, 11);
    EXPECT_NEAR(zenith, 50.11162, 0.02);
}

}  // namespace
}  // namespace orbical
