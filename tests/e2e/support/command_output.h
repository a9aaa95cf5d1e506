// What a shell command line writes on its standard output.
#pragma once

#include <string>

namespace orbical::e2e {

std::string command_output(const std::string& command);

}  // namespace orbical::e2e
