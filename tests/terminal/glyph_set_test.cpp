#include "terminal/glyph_set.h"

#include <gtest/gtest.h>

#include <string>

#include "support/latin1.h"

namespace orbical {
namespace {

struct Case {
    unsigned char code;
    std::string bytes;
    Glyph::Set set;
};

void expect_glyphs(const GlyphSet& glyphs, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const Glyph& glyph = glyphs[c.code];
        EXPECT_EQ(std::string(glyph.view()), c.bytes) << "code " << int{c.code};
        EXPECT_EQ(glyph.set, c.set) << "code " << int{c.code};
    }
}

constexpr auto either = Glyph::Set::either;
constexpr auto ascii = Glyph::Set::ascii;
constexpr auto dec = Glyph::Set::line_drawing;

// Latin-1 has the accented letters and a few symbols; lines, corners and blocks come from
// the DEC set, double lines as single ones; what neither has is the nearest ASCII.
TEST(GlyphSet, Latin1TerminalGetsItsOwnLettersDecLinesAndAsciiForTheRest) {
    expect_glyphs(GlyphSet::for_charset(test::latin1_bytes),
                  {
                      {'A', "A", either},   {' ', " ", either}, {'a', "a", ascii},
                      {'~', "~", ascii},    {0, " ", either},   {130, "\xE9", ascii},  // é
                      {133, "\xE0", ascii},                                            // à
                      {248, "\xB0", ascii},                                            // °
                      {255, "\xA0", ascii},                                        // no-break space
                      {205, "q", dec},      {186, "x", dec},    {201, "l", dec},   // ═ ║ ╔
                      {188, "j", dec},      {206, "n", dec},    {196, "q", dec},   // ╝ ╬ ─
                      {219, "a", dec},      {223, "a", dec},    {177, "a", dec},   // █ ▀ ▒
                      {227, "{", dec},      {243, "y", dec},    {242, "z", dec},   // π ≤ ≥
                      {16, ">", either},    {17, "<", either},  {8, "#", either},  // ► ◄ ◘
                      {224, "a", ascii},    {251, "V", either}, {254, "#", either},  // α √ ■
                  });
}

// A character set with nothing beyond ASCII: letters lose their accents.
TEST(GlyphSet, AsciiTerminalGetsLettersWithoutAccents) {
    const auto ascii_only = [](std::string_view) -> std::optional<std::string> { return {}; };
    expect_glyphs(GlyphSet::for_charset(ascii_only), {
                                                         {130, "e", ascii},
                                                         {128, "C", either},
                                                         {248, "f", dec},  // °
                                                         {156, "}", dec},  // £
                                                         {205, "q", dec},
                                                     });
}

}  // namespace
}  // namespace orbical
