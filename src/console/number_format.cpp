#include "console/number_format.h"

// Placeholder until the number forms land: enough for the program to build.
namespace orbical {

std::string free_form(float value) { return free_form(static_cast<double>(value)); }
std::string free_form(double value) { return (value < 0 ? "" : " ") + std::to_string(value); }

std::string format_template(std::string_view template_text, const std::vector<FormatValue>&) {
    return std::string(template_text);
}

}  // namespace orbical
