/*
 * Checks how two typed texts, an integer part and a decimal part, become one single-precision
 * number, and how a double too large for that precision turns into an infinity.
 */
#include "entry/typed_value.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace orbical {
namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();

// The sign in the integer text covers both parts: "-0" with "5" gives -0.5, not 0.5.
TEST(TypedValue, JoinsTheIntegerAndTheDecimalPartBehindAPoint) {
    const struct {
        std::string int_text, dec_text;
        float value;
    } cases[] = {
        {"12", "5", 12.5f},     {"12", "05", 12.05f}, {"-4", "5", -4.5f}, {"-0", "5", -0.5f},
        {"-5", "30", -5.3f},    {"", "", 0.0f},       {"", "5", 0.5f},    {"19", "2", 19.2f},
        {"9E99", "", infinity}, {"-9E9", "9", -9e9f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(typed_value(c.int_text, c.dec_text), c.value)
            << c.int_text << " . " << c.dec_text;
    }
}

TEST(TypedValue, RoundsBeyondTheSinglePrecisionRangeToAnInfinity) {
    const double largest = FLT_MAX;
    // Exactly halfway already rounds to infinity; the next double below it still gives FLT_MAX.
    const double halfway = 0x1.ffffffp127;  // between the largest value and 2^128
    const struct {
        double value;
        float single;
    } cases[] = {
        {largest, FLT_MAX},  {std::nextafter(halfway, 0.0), FLT_MAX},
        {halfway, infinity}, {-halfway, -infinity},
        {1e300, infinity},   {-1e39, -infinity},
        {19.2, 19.2f},       {1e-50, 0.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(to_single(c.value), c.single) << c.value;
    // A NaN equals nothing, itself included, so the table's EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(to_single(std::nan(""))));
}

}  // namespace
}  // namespace orbical
