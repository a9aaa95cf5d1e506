/*
 * Checks the text functions on short texts, with positions counted from 1. Starts and counts that
 * reach past the end are part of the tables, and they give a shorter, empty or unchanged text
 * rather than an error.
 */
#include "console/text_ops.h"

#include <gtest/gtest.h>

#include <string>

namespace orbical {
namespace {

// Upper and lower case differ: "L" is found at 5, past the "c" at 4. No match gives 0, and an
// empty part is found at 1 unless the text is empty too.
TEST(TextOps, FindText) {
    struct Case {
        const char* text;
        const char* part;
        int position;
    };
    const Case cases[] = {
        {"EeCcLlAaQq", "L", 5}, {"EeCcLlAaQq", "x", 0}, {"EeCcLlAaQq", "", 1}, {"", "", 0},
        {"", "a", 0},           {"abcabc", "ca", 3},    {"ab", "abc", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(find_text(c.text, c.part), c.position) << c.text << " / " << c.part;
    }
}

TEST(TextOps, Parts) {
    EXPECT_EQ(left_part("abcde", 2), "ab");
    EXPECT_EQ(left_part("abcde", 0), "");
    EXPECT_EQ(left_part("abcde", 9), "abcde");
    EXPECT_EQ(right_part("abcde", 2), "de");
    EXPECT_EQ(right_part("abcde", 0), "");
    EXPECT_EQ(right_part("abcde", 9), "abcde");
    EXPECT_EQ(mid_part("....,..", 6), "..");
    EXPECT_EQ(mid_part("abcde", 1), "abcde");
    EXPECT_EQ(mid_part("abcde", 2, 3), "bcd");
    EXPECT_EQ(mid_part("abcde", 4, 9), "de");
    EXPECT_EQ(mid_part("abcde", 2, 0), "");
    EXPECT_EQ(mid_part("abcde", 6), "");
    EXPECT_EQ(mid_part("abcde", 9, 2), "");
}

TEST(TextOps, OverwritePartKeepsTheLength) {
    struct Case {
        const char* text;
        int start;
        int count;  // -1: all of the source
        const char* source;
        const char* result;
    };
    // The characters replaced are the fewest of the count, the source's length and the room from
    // start on: "abcdef" put at 4 of five characters leaves only "ab".
    const Case cases[] = {
        {"#####", 4, 1, ".", "###.#"},      {"#####", 4, -1, "abcdef", "###ab"},
        {"#####", 1, 2, "abcdef", "ab###"}, {"#####", 2, 9, "ab", "#ab##"},
        {"#####", 5, -1, "", "#####"},      {"#####", 3, 0, "ab", "#####"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        // The marker -1 selects the overload without a count and is not itself passed on.
        if (c.count < 0)
            overwrite_part(text, c.start, c.source);
        else
            overwrite_part(text, c.start, c.count, c.source);
        EXPECT_EQ(text, c.result) << c.start << ' ' << c.count << ' ' << c.source;
    }
}

TEST(TextOps, CharactersAndLengths) {
    // Only the first character of the source is repeated.
    EXPECT_EQ(repeat_char(3, "xy"), "xxx");
    EXPECT_EQ(repeat_char(0, "x"), "");
    EXPECT_EQ(blanks(4), "    ");
    EXPECT_EQ(blanks(0), "");
    EXPECT_EQ(text_length(""), 0);
    EXPECT_EQ(text_length("abc"), 3);
    // Codes above 127 come back as themselves, not as negative chars.
    for (const int code : {0, 32, 65, 127, 128, 200, 255}) {
        // The length is checked as well, because code 0 has to give a text of one character, not
        // an empty one.
        EXPECT_EQ(text_length(char_text(code)), 1);
        EXPECT_EQ(char_code(char_text(code)), code);
    }
    EXPECT_EQ(char_code("AB"), 65);
}

}  // namespace
}  // namespace orbical
