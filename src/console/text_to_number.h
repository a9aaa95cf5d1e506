// The leading numeric value of a text, as typed by the user. Pure, no I/O.
#pragma once

#include <string_view>

namespace orbical {

double text_to_number(std::string_view text);

}  // namespace orbical
