// The program's messages on standard error: one French line that says it is this program
// speaking. Pure, no I/O.
#pragma once

#include <string>
#include <string_view>

namespace orbical {

// "orbical : " and the text, without a line end.
std::string program_message(std::string_view text);

}  // namespace orbical
