// The one check every fuzz target makes, free of the program.
#pragma once

#include <string_view>

namespace orbical::fuzz {

// Stops the run at once with the message when the condition fails, so that the fuzzer
// keeps the input (and a corpus run fails).
void require(bool holds, std::string_view what);

}  // namespace orbical::fuzz
