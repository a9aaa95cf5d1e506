#include "doubles/key_script.h"

#include "console/cp437.h"

namespace orbical::test {

Keys typed(std::string_view utf8) {
    Keys out;
    // Enter, Tab, Escape and Backspace are keys of their own code, not glyphs.
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = detail::next_utf8(utf8, i);
        const int code = c < 32 ? static_cast<int>(c) : cp437_code_of(c);
        if (code >= 0) out.push_back(char_key(code));
    }
    return out;
}

Keys ext(std::initializer_list<int> scan_codes) {
    Keys out;
    for (const int code : scan_codes) out.push_back(extended_key(code));
    return out;
}

Keys concat(std::initializer_list<Keys> parts) {
    Keys out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

}  // namespace orbical::test
