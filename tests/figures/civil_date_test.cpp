#include "figures/civil_date.h"

#include <gtest/gtest.h>

namespace orbical {
namespace {

struct MomentCase {
    std::time_t seconds;  // since 1970-01-01 00:00 UTC
    CivilDate date;
};

// The dates of well-known moments of the POSIX clock: its start, the second before it, the
// first of the magnetic model's years, its last second, a leap day and a billion seconds.
TEST(CivilDate, UtcDateOfAMoment) {
    const MomentCase cases[] = {
        {0, {1970, 1, 1}},          {-1, {1969, 12, 31}},      {1735689600, {2025, 1, 1}},
        {1893455999, {2029, 12, 31}}, {1709164800, {2024, 2, 29}}, {1000000000, {2001, 9, 9}},
    };
    for (const MomentCase& c : cases) {
        const CivilDate date = utc_date(c.seconds);
        EXPECT_EQ(date.year, c.date.year) << c.seconds;
        EXPECT_EQ(date.month, c.date.month) << c.seconds;
        EXPECT_EQ(date.day, c.date.day) << c.seconds;
    }
}

}  // namespace
}  // namespace orbical
