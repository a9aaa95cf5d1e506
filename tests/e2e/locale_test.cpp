// The program in a Latin-1 locale, read back through a Latin-1 terminal: texts in Latin-1,
// lines, corners and blocks in the DEC special graphics set, typed Latin-1 characters read;
// and characters typed in multi-byte locales, each read as one.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/locales.h"
#include "support/pty_program.h"
#include "support/screen_text.h"

namespace orbical::e2e {
namespace {

const char* const latin1_locale = "fr_FR.ISO-8859-1";

// How a Latin-1 terminal with the DEC set shows a screen written in code page 437: double
// lines as single ones, blocks as the checkerboard.
std::string as_latin1_terminal_shows(const std::string& row) {
    static const std::map<std::string, std::string> drawn = {
        {"═", "─"}, {"║", "│"}, {"╔", "┌"}, {"╗", "┐"}, {"╚", "└"},
        {"╝", "┘"}, {"╠", "├"}, {"╣", "┤"}, {"╦", "┬"}, {"╩", "┴"},
        {"█", "▒"}, {"▀", "▒"}, {"▄", "▒"}, {"▌", "▒"}, {"▐", "▒"},
    };
    std::string out;
    for (std::size_t i = 0; i < row.size();) {
        std::size_t length = 1;
        while (i + length < row.size() && (row[i + length] & 0xC0) == 0x80) ++length;
        const std::string glyph = row.substr(i, length);
        const auto found = drawn.find(glyph);
        out += found == drawn.end() ? glyph : found->second;
        i += length;
    }
    return out;
}

::testing::AssertionResult shows_golden(PtyProgram& program, const std::string& golden) {
    std::vector<std::string> expected;
    for (const auto& row : test::golden_rows(golden))
        expected.push_back(as_latin1_terminal_shows(row));
    std::vector<std::string> rows;
    const bool same = program.wait_until([&](const std::vector<std::string>& shown) {
        rows = shown;
        for (int r = 0; r < 24; ++r)
            if (shown[r] != expected[r]) return false;
        return true;
    });
    if (same) return ::testing::AssertionSuccess();
    std::string diff;
    for (int r = 0; r < 24; ++r)
        if (rows[r] != expected[r])
            diff += "row " + std::to_string(r + 1) + "\n  expected: [" + expected[r] +
                    "]\n  actual:   [" + rows[r] + "]\n";
    return ::testing::AssertionFailure() << golden << " differs:\n" << diff;
}

// The output read byte by byte, as an 8-bit terminal reads it.
PtyProgram::Options options(const char* binary, const char* locale) {
    return {.argv = {binary},
            .environment = {"TERM=xterm-256color", std::string("LC_ALL=") + locale},
            .latin1 = true};
}

class Latin1Locale : public ::testing::Test {
protected:
    void SetUp() override {
        if (!locale_exists(latin1_locale))
            GTEST_SKIP() << "the locale " << latin1_locale
                         << " is missing: tools/setup test generates it (as root)";
    }

    static PtyProgram::Options options(const char* binary) {
        return e2e::options(binary, latin1_locale);
    }
};

TEST_F(Latin1Locale, TitleAndMenuReadRight) {
    PtyProgram program(options(ORBICAL_BINARY));
    ASSERT_TRUE(shows_golden(program, "title.txt"));
    program.type(" ");
    ASSERT_TRUE(shows_golden(program, "main_menu.txt"));
}

TEST_F(Latin1Locale, TypedCharactersAreReadInTheLocalesCharacterSet) {
    PtyProgram program(options(ORBICAL_PROBE));
    ASSERT_TRUE(program.wait_for_text("Sonde du terminal"));
    program.type("\xE9");  // é in Latin-1
    EXPECT_TRUE(program.wait_for_text("Touche 1 : 130"));
}

struct TypedCase {
    const char* name;
    const char* locale;
    std::string typed;  // a character; after one that the code page lacks, the digit 1
    const char* shown;  // row 20 once all is read
};

class MultiByteLocale : public ::testing::TestWithParam<TypedCase> {};

// A character of several bytes is one key or none, never its bytes: the second byte of a Big5
// or GB18030 character can be Q (which quits at the menu) or a digit.
TEST_P(MultiByteLocale, CharacterIsReadAsOne) {
    const TypedCase& c = GetParam();
    if (!locale_exists(c.locale))
        GTEST_SKIP() << "the locale " << c.locale
                     << " is missing: tools/setup test generates it (as root)";
    PtyProgram program(options(ORBICAL_PROBE, c.locale));
    ASSERT_TRUE(program.wait_for_text("Sonde du terminal"));
    program.type(c.typed);
    EXPECT_TRUE(program.wait_for_text(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, MultiByteLocale,
    ::testing::Values(TypedCase{"Big5 small semicolon, a foreign key", "zh_TW.BIG5",
                                "\xA1\x51"
                                "1",
                                "Touche 2 : 49"},
                      TypedCase{"GB18030 two bytes, a foreign key", "zh_CN.GB18030",
                                "\x81\x51"
                                "1",
                                "Touche 2 : 49"},
                      TypedCase{"GB18030 c cedilla, code 135", "zh_CN.GB18030", "\x81\x30\x8A\x34",
                                "Touche 1 : 135"},
                      TypedCase{"EUC-JP e acute, code 130", "ja_JP.EUC-JP", "\x8F\xAB\xB1",
                                "Touche 1 : 130"},
                      TypedCase{"EUC-KR hangul, a foreign key", "ko_KR.EUC-KR",
                                "\xB0\xA1"
                                "1",
                                "Touche 2 : 49"}),
    test::by_case_name);

}  // namespace
}  // namespace orbical::e2e
