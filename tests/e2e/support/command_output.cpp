/*
 * Runs the line through popen and gathers its output in blocks; a failed popen gives an empty
 * string, the exit status is dropped.
 */
#include "support/command_output.h"

#include <array>
#include <cstdio>

namespace orbical::e2e {

std::string command_output(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    pclose(pipe);
    return out;
}

}  // namespace orbical::e2e
