// A text from outside (an argument, an environment variable, a line of input) as the program
// may echo it in a message. Pure, no I/O.
#pragma once

#include <string>
#include <string_view>

namespace orbical {

// The UTF-8 text as given, except that control characters (C0, DEL and C1) and bytes that
// are no UTF-8 are written as \xHH, so that none reaches the terminal.
std::string printable(std::string_view text);

}  // namespace orbical
