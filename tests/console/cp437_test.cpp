/*
 * Checks the conversions between UTF-8 text and code page 437 in both directions, one of them at
 * compile time, and that characters without a code are dropped.
 */
#include "console/cp437.h"

#include <gtest/gtest.h>

namespace orbical {
namespace {

TEST(Cp437, LiteralsBecomeCodesAtCompileTime) {
    constexpr auto text = "é╔═ß√°◄◘►"_cp;
    EXPECT_EQ(text.view(), std::string_view("\x82\xC9\xCD\xE1\xFB\xF8\x11\x08\x10"));
}

TEST(Cp437, EveryGlyphRoundTripsExceptCodeZero) {
    // Starts at 1 because code 0 reads back as a space, whose own code is 32.
    for (int code = 1; code < 256; ++code) {
        EXPECT_EQ(cp437_code_of(cp437_glyphs[code]), code) << code;
    }
    EXPECT_EQ(cp437_to_utf8(std::string(1, '\0')), " ");
    EXPECT_EQ(utf8_to_cp437("Ç€é"), "\x80\x82");  // the euro sign has no code
}

TEST(Cp437, LatinOneCharactersOutsideTheCodePageHaveNoCode) {
    for (const char32_t c : {U'\u00A4', U'\u00A9', U'\u00AE', U'\u00B3', U'\u00C0', U'\u00C8',
                             U'\u00CA', U'\u00D7', U'\u00FE'}) {
        EXPECT_EQ(cp437_code_of(c), -1) << static_cast<unsigned>(c);
    }
    EXPECT_EQ(utf8_to_cp437("À°È"), "\xF8");
}

}  // namespace
}  // namespace orbical
