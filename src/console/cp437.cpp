/*
 * Converts between UTF-8 and one-byte code page 437 text at run time, using the header's glyph
 * table and decoder. Inbound, each decoded character is looked up in the table; outbound, each
 * code indexes it and utf8_of encodes the glyph. Code 0 does not survive a round trip: it returns
 * as 32.
 */
#include "console/cp437.h"

namespace orbical {

std::string utf8_to_cp437(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        // next_utf8 advances i, so the loop has no step of its own. Invalid bytes give U+FFFD,
        // which the table lacks, so they are dropped too.
        const int code = cp437_code_of(detail::next_utf8(utf8, i));
        if (code >= 0) out.push_back(static_cast<char>(code));
    }
    return out;
}

std::string utf8_of(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // U+00E9 gives C3 A9.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

std::string cp437_glyph_utf8(unsigned char code) {
    return utf8_of(cp437_glyphs[code]);
}

std::string cp437_to_utf8(std::string_view codes) {
    std::string out;
    for (const char code : codes) out += cp437_glyph_utf8(static_cast<unsigned char>(code));
    return out;
}

}  // namespace orbical
