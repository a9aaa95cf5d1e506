// Names for parameterised cases, so that a failing case says what it checks.
#pragma once

#include <string>
#include <string_view>

namespace orbical::test {

// A readable case name as a GoogleTest name: letters and digits kept, every other run of
// characters one underscore ("Tab, then Enter" gives "Tab_then_Enter").
std::string case_name(std::string_view readable);

// The name generator of INSTANTIATE_TEST_SUITE_P for cases with a `name` field.
inline constexpr auto by_case_name = [](const auto& info) { return case_name(info.param.name); };

}  // namespace orbical::test
