// What --help and --version print. Pure, no I/O.
#pragma once

#include <string>

namespace orbical {

// Each ends with a line end.
std::string usage_text();
std::string version_text();

}  // namespace orbical
