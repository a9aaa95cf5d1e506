// How numbers become screen text: the free form and the templates. Pure, no I/O.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orbical {

// The sign character ("-" or a blank) and the free form of the value, without the blank
// that write_number adds. Single precision keeps 7 digits and writes E; double keeps 16, D.
std::string free_form(float value);
std::string free_form(double value);

// A value for a template field: a number (a single-precision value is widened exactly) for a
// numeric field, a text for a string field.
using FormatValue = std::variant<double, std::string>;

// The characters that the template writes for these values, literals included, in order.
std::string format_template(std::string_view template_text, const std::vector<FormatValue>& values);

}  // namespace orbical
