/*
 * Builds the name in one pass, holding each gap back until another letter or digit follows, so no
 * underscore leads or trails.
 */
#include "support/case_name.h"

#include <cctype>

namespace orbical::test {

std::string case_name(std::string_view readable) {
    std::string out;
    bool gap = false;
    for (const char c : readable) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            if (gap && !out.empty()) out += '_';
            out += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return out;
}

}  // namespace orbical::test
