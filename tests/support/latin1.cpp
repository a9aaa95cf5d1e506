/*
 * Decodes one UTF-8 character and narrows its code point to the Latin-1 byte of equal value:
 * U+00E9 gives 0xE9.
 */
#include "support/latin1.h"

#include "console/cp437.h"

namespace orbical::test {

std::optional<std::string> latin1_bytes(std::string_view utf8) {
    std::size_t i = 0;
    const char32_t c = detail::next_utf8(utf8, i);
    if (i != utf8.size() || c > 0xFF || (c >= 0x80 && c < 0xA0)) return std::nullopt;
    return std::string(1, static_cast<char>(c));
}

}  // namespace orbical::test
