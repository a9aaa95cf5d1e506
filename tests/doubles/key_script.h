// The keys a test scripts for the scripted terminal.
#pragma once

#include <initializer_list>
#include <string_view>

#include "doubles/scripted_terminal.h"

namespace orbical::test {

// One key per character of a UTF-8 text ("6\r" is the keys 6 and Enter).
Keys typed(std::string_view utf8);
// One extended key per scan code: ext({scan::end, scan::del}).
Keys ext(std::initializer_list<int> scan_codes);
// Joins key lists: concat({typed("12"), {keys::left}, typed("\r")}).
Keys concat(std::initializer_list<Keys> parts);

}  // namespace orbical::test
