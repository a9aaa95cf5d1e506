// Texts one after the other, in one allocation. The command line's messages and blocks are
// written with it rather than with chains of +, which the compiler expands at every use.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace orbical {

std::string joined(std::initializer_list<std::string_view> parts);

}  // namespace orbical
