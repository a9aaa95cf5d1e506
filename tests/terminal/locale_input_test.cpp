#include "terminal/locale_input.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "support/case_name.h"

namespace orbical {
namespace {

struct Case {
    const char* name;
    const char* codeset;
    std::string typed;
    std::string utf8;  // from the sets' published tables
};

class LocaleInputCase : public ::testing::TestWithParam<Case> {};

// Whether this C library has the characters in that set at all (some leave out the rarer
// tables, such as EUC-JP's three-byte characters).
bool library_has(const char* codeset, const std::string& utf8) {
    const iconv_t cd = iconv_open(codeset, "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    std::string in = utf8;
    char out[64];
    char* in_at = in.data();
    char* out_at = out;
    std::size_t in_left = in.size();
    std::size_t out_left = sizeof out;
    const bool converted = iconv(cd, &in_at, &in_left, &out_at, &out_left) == 0;
    iconv_close(cd);
    return converted;
}

// Each character whole, however the reads cut it: the typed bytes in one read, and cut in two
// at every place.
TEST_P(LocaleInputCase, CharactersComeWholeWhereverAReadEnds) {
    const Case& c = GetParam();
    if (!library_has(c.codeset, c.utf8))
        GTEST_SKIP() << "the C library does not convert " << c.codeset << " wholly";
    for (std::size_t cut = 0; cut <= c.typed.size(); ++cut) {
        LocaleInput input(c.codeset);
        std::string text(input.to_utf8(std::string_view(c.typed).substr(0, cut)));
        text += input.to_utf8(std::string_view(c.typed).substr(cut));
        EXPECT_EQ(text, c.utf8) << "cut after " << cut << " bytes";
    }
}

// The second byte of a Big5 or GB18030 character may be a letter or a digit; it never comes
// alone.
INSTANTIATE_TEST_SUITE_P(
    Sets, LocaleInputCase,
    ::testing::Values(Case{"Big5 small semicolon, second byte Q", "BIG5", "\xA1\x51q", "\uFE54q"},
                      Case{"GB18030 two bytes, second byte Q", "GB18030", "\x81\x51", "\u4E35"},
                      Case{"GB18030 four bytes, digits inside", "GB18030",
                           "\x81\x30\x8A\x34"
                           "7",
                           "\u00E7"
                           "7"},
                      Case{"EUC-JP hiragana", "EUC-JP", "\xA4\xA2", "\u3042"},
                      Case{"EUC-JP three bytes", "EUC-JP", "\x8F\xAB\xB1", "\u00E9"},
                      Case{"EUC-KR hangul", "EUC-KR", "\xB0\xA1", "\uAC00"},
                      Case{"byte that begins no character dropped", "BIG5",
                           "\xFF"
                           "4\x1B[A",
                           "4\x1B[A"},
                      Case{"lead byte cut by Escape dropped", "GB18030",
                           "\x81\x1B"
                           "OP",
                           "\x1BOP"}),
    test::by_case_name);

TEST(LocaleInput, PassesBytesAsTheyAreWithoutASet) {
    LocaleInput input;
    EXPECT_EQ(input.to_utf8("\xC3\xA9\x1B[A\xFF"), "\xC3\xA9\x1B[A\xFF");
}

}  // namespace
}  // namespace orbical
