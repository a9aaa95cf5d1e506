/*
 * Ends the process with abort after writing the broken rule to standard error.
 */
#include "support/require.h"

#include <cstdio>
#include <cstdlib>

namespace orbical::fuzz {

void require(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "broken invariant: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace orbical::fuzz
