/*
 * Checks how a number is read from the start of a text: decimal with an exponent, hexadecimal,
 * octal, and values too large or too small for a double. A text without a number gives 0 instead
 * of an error.
 */
#include "console/text_to_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace orbical {
namespace {

struct Case {
    std::string text;
    double value;
};

// Reading stops at the first character that cannot continue the number, so "&178" is octal 17,
// which is 15. Blanks, tabs and line ends are skipped even between digits: "1 2.5" is 12.5.
TEST(TextToNumber, LeadingNumericValue) {
    const Case cases[] = {
        {"12" + std::string(".") + "5", 12.5},
        {"-3.", -3.0},
        {".25", 0.25},
        {"     7", 7.0},
        {"13abc", 13.0},
        {"1,5", 1.0},
        {"5,6", 5.0},
        {"1 2.5", 12.5},
        {"", 0.0},
        {"    ", 0.0},
        {"-", 0.0},
        {".", 0.0},
        {"abc", 0.0},
        {"+4", 4.0},
        {"- 5", -5.0},
        {"\t1\r\n2", 12.0},
        {"1.2.3", 1.2},
        {"--5", 0.0},
        {"007.50", 7.5},
        {"0.05", 0.05},
        {"0", 0.0},
        // All the digits given count, rounded once to the nearest double.
        {"3.14159265358979323846264338", 3.14159265358979323846264338},
        {"0.1000000000000000055511151231257827", 0.1},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        // Exponents: E or D, either case, with an optional sign.
        {"2E3", 2000.0},
        {"2d-2", 0.02},
        {"2e+2", 200.0},
        {"2 E 3", 2000.0},
        {"5.e2", 500.0},
        {".0001e310", 1e306},
        {"1e", 1.0},
        {"1e+", 1.0},
        {"1ex", 1.0},
        {"e5", 0.0},
        // Type-suffix characters end the number.
        {"12!", 12.0},
        {"12#", 12.0},
        {"12%", 12.0},
        {"12&", 12.0},
        // Whole numbers in hexadecimal and octal.
        {"&H1F", 31.0},
        {"&hff", 255.0},
        {"& H 1f", 31.0},
        {"&HFFFF", 65535.0},
        {"&O17", 15.0},
        {"&o17", 15.0},
        {"&17", 15.0},
        {"&178", 15.0},
        {"&8", 0.0},
        {"&H", 0.0},
        {"&", 0.0},
        {"&H1.5", 1.0},
    };
    for (const auto& c : cases) {
        // Compares without a tolerance, so a result one rounding step away from the nearest double
        // fails.
        EXPECT_EQ(text_to_number(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(TextToNumber, BeyondTheDoubleRangeNeverFails) {
    const double huge = text_to_number("1E999");
    // For these exponents either infinity or the largest finite double will do; the sign is
    // checked separately.
    EXPECT_TRUE(std::isinf(huge) || huge == std::numeric_limits<double>::max());
    EXPECT_GT(huge, 0.0);
    const double negative_huge = text_to_number("-1D999");
    EXPECT_TRUE(std::isinf(negative_huge) ||
                negative_huge == std::numeric_limits<double>::lowest());
    EXPECT_LT(negative_huge, 0.0);
    EXPECT_TRUE(std::isinf(text_to_number(std::string(400, '9'))));
    // The exponent has more digits than a 64-bit integer holds. Its sign must still decide:
    // infinity here, 0 for the negative one below.
    EXPECT_TRUE(std::isinf(text_to_number("1e99999999999999999999999999")));
    // 300 hexadecimal digits are 1200 bits, more than the 1024 a finite double reaches.
    EXPECT_TRUE(std::isinf(text_to_number("&H" + std::string(300, 'F'))));

    EXPECT_EQ(text_to_number("1E-999"), 0.0);
    EXPECT_EQ(text_to_number("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(text_to_number("1e-99999999999999999999999999"), 0.0);
    EXPECT_EQ(text_to_number("0e99999"), 0.0);
    // Ten to the 400th is too large for a double and ten to the -400th too small, so digits and
    // exponent must be combined before the range is judged.
    EXPECT_EQ(text_to_number("1" + std::string(400, '0') + "e-400"), 1.0);
}

}  // namespace
}  // namespace orbical
