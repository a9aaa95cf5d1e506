/*
 * Tests a locale by switching LC_CTYPE to it, then restores the old name, copied since setlocale
 * may overwrite it.
 */
#include "support/locales.h"

#include <clocale>
#include <string>

namespace orbical::e2e {

bool locale_exists(const char* locale) {
    const std::string saved = std::setlocale(LC_CTYPE, nullptr);
    const bool exists = std::setlocale(LC_CTYPE, locale) != nullptr;
    std::setlocale(LC_CTYPE, saved.c_str());
    return exists;
}

}  // namespace orbical::e2e
