#include "entry/typed_value.h"

#include <cmath>
#include <limits>
#include <string>

#include "console/text_to_number.h"

namespace orbical {

float to_single(double value) {
    // Halfway between the largest single-precision value and the next power of two: from
    // there on, rounding to nearest gives an infinity.
    constexpr double overflow = 0x1.ffffffp127;
    constexpr float infinity = std::numeric_limits<float>::infinity();
    if (std::abs(value) >= overflow) return value > 0 ? infinity : -infinity;
    return static_cast<float>(value);
}

float typed_value(std::string_view int_text, std::string_view dec_text) {
    std::string text(int_text);
    text += '.';
    text += dec_text;
    return to_single(text_to_number(text));
}

}  // namespace orbical
