// The glyphs chosen for real locales, judged by the C library of the same locale: every glyph
// one column wide there, and no byte of it a C1 control.
#include "terminal/locale_charset.h"

#include <gtest/gtest.h>
#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "support/case_name.h"

namespace orbical {
namespace {

struct Case {
    const char* name;
    const char* locale;
    const char* codeset;  // as the C library names it there
};

class LocaleGlyphs : public ::testing::TestWithParam<Case> {
protected:
    void TearDown() override {
        unsetenv("LC_ALL");
        std::setlocale(LC_CTYPE, "C");
    }
};

// The columns the bytes take in the current locale, or -1 when they are not one character.
int columns_of(std::string_view bytes) {
    std::mbstate_t state{};
    wchar_t c = 0;
    const std::size_t used = std::mbrtowc(&c, bytes.data(), bytes.size(), &state);
    if (used != bytes.size()) return -1;
    return wcwidth(c);
}

TEST_P(LocaleGlyphs, EveryGlyphIsOneColumnWithoutC1Bytes) {
    const Case& c = GetParam();
    setenv("LC_ALL", c.locale, 1);
    const LocaleCharset charset = locale_charset();
    if (charset.utf8 || std::string(nl_langinfo(CODESET)) != c.codeset)
        GTEST_SKIP() << "the locale " << c.locale
                     << " is missing: tools/setup test generates it (as root)";
    for (int code = 0; code < 256; ++code) {
        const Glyph& glyph = charset.glyphs[static_cast<unsigned char>(code)];
        for (const char byte : glyph.view()) {
            const auto b = static_cast<unsigned char>(byte);
            EXPECT_FALSE(b >= 0x80 && b <= 0x9F) << "code " << code << ": byte " << int{b};
        }
        if (glyph.set != Glyph::Set::line_drawing) {
            EXPECT_EQ(columns_of(glyph.view()), 1) << "code " << code;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleGlyphs,
                         ::testing::Values(Case{"Latin-1", "fr_FR.ISO-8859-1", "ISO-8859-1"},
                                           Case{"KOI8-R", "ru_RU.KOI8-R", "KOI8-R"},
                                           Case{"EUC-JP", "ja_JP.EUC-JP", "EUC-JP"},
                                           Case{"EUC-KR", "ko_KR.EUC-KR", "EUC-KR"},
                                           Case{"GB18030", "zh_CN.GB18030", "GB18030"},
                                           Case{"Big5", "zh_TW.BIG5", "BIG5"}),
                         test::by_case_name);

}  // namespace
}  // namespace orbical
