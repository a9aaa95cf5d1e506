// Whether a locale is installed: the tests in other character sets skip where it is not
// (tools/setup test generates them, as root).
#pragma once

namespace orbical::e2e {

bool locale_exists(const char* locale);

}  // namespace orbical::e2e
