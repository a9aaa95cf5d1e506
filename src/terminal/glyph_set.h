// The bytes that show each code page 437 code on the terminal at hand. A UTF-8 terminal gets
// every glyph as it is; one in another character set gets the glyphs that set has, lines,
// corners and blocks from the DEC special graphics set (which every VT100-compatible terminal
// has: double lines become single ones), and the nearest ASCII character for the rest, and
// for a character whose bytes hold a C1 control (0x80-0x9F).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orbical {

struct Glyph {
    // The character set the terminal must be in for the bytes: either (ASCII characters that
    // the DEC set leaves as they are), ASCII, or the DEC special graphics set.
    enum class Set : unsigned char { either, ascii, line_drawing };
    std::array<char, 4> bytes{};
    unsigned char size = 0;
    Set set = Set::either;

    std::string_view view() const { return {bytes.data(), size}; }
};

class GlyphSet {
public:
    // A character's bytes in the terminal's character set (the character given as UTF-8), or
    // nothing when the set lacks it or it must not be used there.
    using Encoder = std::function<std::optional<std::string>(std::string_view utf8)>;

    // Every glyph in UTF-8.
    static const GlyphSet& utf8();
    static GlyphSet for_charset(const Encoder& encode);

    const Glyph& operator[](unsigned char code) const { return glyphs_[code]; }

private:
    std::array<Glyph, 256> glyphs_{};
};

}  // namespace orbical
