/*
 * Decodes the text one character at a time and copies each one's own bytes, or writes escapes in
 * their place.
 */
#include "console/printable.h"

#include <cstdio>

#include "console/cp437.h"

namespace orbical {

std::string printable(std::string_view argument) {
    const auto escape = [](std::string& text, unsigned char code) {
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", code);
        text += escaped;
    };
    std::string text;
    for (std::size_t i = 0; i < argument.size();) {
        const std::size_t start = i;
        const char32_t c = detail::next_utf8(argument, i);
        const std::string_view bytes = argument.substr(start, i - start);
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) {
            // One escape for the code, not one per byte: C2 85 becomes \x85.
            escape(text, static_cast<unsigned char>(c));  // C0, DEL and C1 controls
        } else if (c == U'\uFFFD' && bytes != "\uFFFD") {
            // A real U+FFFD has the bytes EF BF BD and is copied below; other bytes that decode to
            // it are escaped singly.
            for (const char byte : bytes) escape(text, static_cast<unsigned char>(byte));
        } else {
            text += bytes;
        }
    }
    return text;
}

}  // namespace orbical
