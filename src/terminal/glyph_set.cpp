#include "terminal/glyph_set.h"

#include "console/cp437.h"

namespace orbical {

namespace {

// The DEC special graphics character of each line, corner and block, codes 176-223: double
// and mixed lines as single ones, every block as the checkerboard.
constexpr std::string_view box_graphics =
    "aaaxuuukkuxkjjjk"   // 176-191
    "mvwtqnttmlvwtqnv"   // 192-207
    "vwwmmllnnjlaaaaa";  // 208-223
constexpr int first_box_code = 176;

// Other glyphs that the DEC set has, for a character set that lacks them.
struct DecGlyph {
    unsigned char code;
    char dec;
};
constexpr DecGlyph other_graphics[] = {{4, '`'},   {156, '}'}, {227, '{'}, {241, 'g'}, {242, 'z'},
                                       {243, 'y'}, {248, 'f'}, {249, '~'}, {250, '~'}};

// The nearest ASCII character of each code outside 32-126, for what neither has (the lines,
// corners and blocks between are all in the DEC set).
constexpr std::string_view ascii_low = " oo*****#o#oodd*><|!PS-|^v><L-^v";  // 0-31
constexpr std::string_view ascii_high =
    "^"                  // 127
    "CueaaaaceeeiiiAA"   // 128-143
    "EeEooouuyOUcLYPf"   // 144-159
    "aiounNao?--//!<>";  // 160-175
constexpr std::string_view ascii_top =
    "asGpSsutFOOd8fen"   // 224-239
    "=+><()/~o..Vn2# ";  // 240-255
static_assert(ascii_low.size() == 32 && ascii_high.size() == 49 && ascii_top.size() == 32);

Glyph glyph_of(std::string_view bytes, Glyph::Set set) {
    Glyph glyph;
    for (const char c : bytes) glyph.bytes[glyph.size++] = c;
    glyph.set = set;
    return glyph;
}

// ASCII bytes outside 0x5F-0x7E show the same in the DEC set: no switch is needed for them.
Glyph text_glyph(std::string_view bytes) {
    for (const char c : bytes) {
        if (c < 0x20 || c > 0x5E) return glyph_of(bytes, Glyph::Set::ascii);
    }
    return glyph_of(bytes, Glyph::Set::either);
}

Glyph line_drawing(char dec) {
    return glyph_of(std::string_view(&dec, 1), Glyph::Set::line_drawing);
}

// An 8-bit terminal obeys bytes 0x80-0x9F as C1 controls, whatever the character set.
bool sendable(const std::optional<std::string>& bytes) {
    if (!bytes || bytes->empty() || bytes->size() > 4) return false;
    for (const char c : *bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte <= 0x9F) return false;
    }
    return true;
}

char nearest_ascii(unsigned char code) {
    if (code < 32) return ascii_low[code];
    return code < first_box_code ? ascii_high[code - 127u] : ascii_top[code - 224u];
}

}  // namespace

const GlyphSet& GlyphSet::utf8() {
    static const GlyphSet set = [] {
        GlyphSet s;
        for (int code = 0; code < 256; ++code) {
            const auto c = static_cast<unsigned char>(code);
            s.glyphs_[c] = text_glyph(cp437_glyph_utf8(c));
        }
        return s;
    }();
    return set;
}

GlyphSet GlyphSet::for_charset(const Encoder& encode) {
    GlyphSet s;
    for (int code = 0; code < 256; ++code) {
        const auto c = static_cast<unsigned char>(code);
        Glyph& glyph = s.glyphs_[c];
        const std::string utf8 = cp437_glyph_utf8(c);
        if (utf8.size() == 1) {
            glyph = text_glyph(utf8);  // ASCII, which every character set has
        } else if (code >= first_box_code && code < first_box_code + int{box_graphics.size()}) {
            glyph = line_drawing(box_graphics[c - first_box_code]);
        } else if (const auto bytes = encode(utf8); sendable(bytes)) {
            glyph = text_glyph(*bytes);
        } else {
            glyph = text_glyph(std::string(1, nearest_ascii(c)));
            for (const DecGlyph& other : other_graphics)
                if (other.code == c) glyph = line_drawing(other.dec);
        }
    }
    return s;
}

}  // namespace orbical
