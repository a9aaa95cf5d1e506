// Latin-1 as a terminal's character set, for tests of what is written in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbical::test {

// The Latin-1 byte of a character given as UTF-8, or nothing when Latin-1 lacks it (the C1
// controls included).
std::optional<std::string> latin1_bytes(std::string_view utf8);

}  // namespace orbical::test
