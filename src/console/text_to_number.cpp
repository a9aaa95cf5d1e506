#include "console/text_to_number.h"

#include <cstdlib>
#include <string>

// Placeholder until the conversion lands.
namespace orbical {

double text_to_number(std::string_view text) { return std::strtod(std::string(text).c_str(), nullptr); }

}  // namespace orbical
