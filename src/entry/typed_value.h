// Numbers typed by the user, as the program stores them: in single precision.
#pragma once

#include <string_view>

namespace orbical {

// The single-precision value nearest to value, as IEEE arithmetic rounds it: an infinity
// beyond the range, where a plain cast would be undefined.
float to_single(double value);

// The number typed as an integer part and a decimal part: the leading number of the text
// int_text + "." + dec_text, so the decimal part gives the digits after the point and a
// minus sign before the integer part makes the whole value negative.
float typed_value(std::string_view int_text, std::string_view dec_text);

}  // namespace orbical
