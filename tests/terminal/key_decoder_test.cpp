#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/pc_keyboard.h"

namespace orbical {
namespace {

using namespace std::string_view_literals;

using Keys = std::vector<Key>;

// A key with a character code, and an extended key with its scan code.
Key code(int c) {
    return char_key(c);
}
Key scan(int s) {
    return extended_key(s);
}
// What a character no PC key types gives: a key every screen refuses, so that it is heard.
const Key foreign = foreign_key;

// "65 0:75" for the keys A and Left, so that a failure shows which codes came.
std::string shown(const Keys& keys) {
    std::string out;
    for (const Key key : keys) {
        if (!out.empty()) out += ' ';
        out += key.extended() ? "0:" + std::to_string(key.scan) : std::to_string(key.code);
    }
    return out;
}

Keys drain(KeyQueue& queue) {
    Keys keys;
    while (const auto key = queue.take()) keys.push_back(*key);
    return keys;
}

struct Case {
    std::string_view bytes;
    Keys keys;
};

// The bytes in one read, byte by byte, and in two reads cut at every point.
std::vector<std::vector<std::string_view>> readings_of(std::string_view bytes) {
    std::vector<std::vector<std::string_view>> readings;
    readings.push_back({bytes});
    std::vector<std::string_view> bytewise;
    for (std::size_t i = 0; i < bytes.size(); ++i) bytewise.push_back(bytes.substr(i, 1));
    readings.push_back(bytewise);
    for (std::size_t cut = 1; cut < bytes.size(); ++cut)
        readings.push_back({bytes.substr(0, cut), bytes.substr(cut)});
    return readings;
}

// Every case decodes to its keys whether its bytes come in one read, byte by byte, or in two
// reads cut at any point; and once they are all read nothing is held (no key waits for the
// escape timeout).
void expect_decodes(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const std::string name = ::testing::PrintToString(std::string(c.bytes));
        for (const auto& reads : readings_of(c.bytes)) {
            KeyDecoder decoder;
            KeyQueue queue;
            for (const std::string_view read : reads) decoder.feed(read, queue);
            const std::string got = shown(drain(queue));
            if (got != shown(c.keys) || decoder.pending()) {
                ADD_FAILURE() << name << " in " << reads.size() << " reads gives " << got
                              << (decoder.pending() ? " and is held" : "") << ", not "
                              << shown(c.keys);
                break;
            }
        }
    }
}

TEST(KeyDecoder, OrdinaryBytesAreTheirOwnKeys) {
    expect_decodes({
        {"aZ9 ~", {code('a'), code('Z'), code('9'), code(' '), code('~')}},
        {"\r\t", {code(13), code(9)}},
        {"\x01\x03\x1a", {code(1), code(3), code(26)}},  // Ctrl+A, Ctrl+C, Ctrl+Z
        {"\x7f\x08", {code(8), code(8)}},                // DEL and Ctrl+H are Backspace
        {"\n", {code(10)}},                              // the PC's Ctrl+Enter
        {"\0"sv, {scan(3)}},                             // NUL: the PC's Ctrl+2
    });
}

TEST(KeyDecoder, Utf8BecomesCodePage437) {
    expect_decodes({
        {"éÇàü", {code(130), code(128), code(133), code(129)}},
        {"ß√°", {code(225), code(251), code(248)}},
        {"\u00a0⌂", {code(255), code(127)}},
        // characters the code page lacks
        {"a€b😀cœ中", {code('a'), foreign, code('b'), foreign, code('c'), foreign, foreign}},
        // glyphs of control codes would act as Enter and Backspace
        {"♪◘x", {foreign, foreign, code('x')}},
        // full-width forms are their ordinary characters: Ａ, ９, Big5's ¢ £ ¥ as the C library
        // reads them
        {"\uFF21\uFF19\uFFE0\uFFE1\uFFE5", {code('A'), code('9'), code(155), code(156), code(157)}},
        {"\u0085\u009Bz", {code('z')}},  // C1 controls are no keys
        // Malformed bytes are each one refused key, and the next key survives.
        {"\xC3"
         "a",
         {foreign, code('a')}},  // a lead byte cut short
        {"\xE2\x82"
         "é",
         {foreign, code(130)}},  // a 3-byte character cut by another
        // a stray continuation belongs to a character already told; an unused byte is one
        {"\xA9x\xFFy", {code('x'), foreign, code('y')}},
        {"\xC0\xAF\xE0\x80\xAFz", {foreign, foreign, code('z')}},  // overlong forms
        {"\xED\xA0\x80z", {foreign, code('z')}},                   // a surrogate
        {"\xF4\x90\x80\x80z", {foreign, code('z')}},               // beyond U+10FFFF
        {"\x1b\xC3\xA9\x1b\xC3z", {code('z')}},  // Alt and a non-ASCII character: no PC key
    });
}

// A terminal in a single-byte character set (here Latin-1) types each character as one byte.
TEST(KeyDecoder, SingleByteCharsetBecomesCodePage437) {
    KeyDecoder::SingleByteCharset latin1{};
    for (int byte = 0xA0; byte < 0x100; ++byte) latin1[byte - 0x80] = static_cast<char32_t>(byte);
    struct SingleByteCase {
        std::string_view bytes;
        Keys keys;
    };
    const std::vector<SingleByteCase> cases = {
        {"\xE9\xE8\xE0\xE7", {code(130), code(138), code(133), code(135)}},  // é è à ç
        {"\xA0x\xB0", {code(255), code('x'), code(248)}},                    // no-break space, °
        {"\xA4z", {foreign, code('z')}},  // ¤: not in code page 437
        {"\x85\x9Bz", {code('z')}},       // C1 controls are no keys
        {"\x1b\xE9z", {code('z')}},       // Alt and a non-ASCII character
        {"\x1b[D\xE9", {scan(75), code(130)}},
    };
    for (const auto& c : cases) {
        KeyDecoder decoder;
        decoder.read_single_byte(latin1);
        KeyQueue queue;
        decoder.feed(c.bytes, queue);
        EXPECT_EQ(shown(drain(queue)), shown(c.keys))
            << ::testing::PrintToString(std::string(c.bytes));
    }
}

TEST(KeyDecoder, CursorAndEditingKeysInEveryForm) {
    expect_decodes({
        {"\033[A\033[B\033[C\033[D", {scan(72), scan(80), scan(77), scan(75)}},
        {"\033OA\033OB\033OC\033OD", {scan(72), scan(80), scan(77), scan(75)}},
        {"\033[H\033OH\033[1~\033[7~", {scan(71), scan(71), scan(71), scan(71)}},
        {"\033[F\033OF\033[4~\033[8~", {scan(79), scan(79), scan(79), scan(79)}},
        {"\033[2~\033[3~\033[5~\033[6~", {scan(82), scan(83), scan(73), scan(81)}},
        {"\033[Z", {scan(15)}},
        {"\033[E\033OE", {scan(76), scan(76)}},  // keypad 5
    });
}

TEST(KeyDecoder, FunctionKeysInEveryForm) {
    expect_decodes({
        {"\033OP\033OQ\033OR\033OS", {scan(59), scan(60), scan(61), scan(62)}},
        {"\033[11~\033[12~\033[13~\033[14~", {scan(59), scan(60), scan(61), scan(62)}},
        {"\033[?1u\033[P\033[Q\033[R\033[S", {scan(59), scan(60), scan(61), scan(62)}},  // kitty
        {"\033[15~\033[17~\033[18~\033[19~\033[20~\033[21~",
         {scan(63), scan(64), scan(65), scan(66), scan(67), scan(68)}},
        {"\033[23~\033[24~", {scan(133), scan(134)}},
        {"\033[[A\033[[B\033[[C\033[[D\033[[E",  // the Linux console
         {scan(59), scan(60), scan(61), scan(62), scan(63)}},
    });
}

// st sends CSI P for Delete (and CSI 4 h for Insert) while its keypad is in numeric mode;
// kitty, under its protocol, CSI P for F1. The protocol's flags, asked for at the take-over,
// tell them apart.
TEST(KeyDecoder, BareCsiPIsF1OnlyUnderTheKittyProtocol) {
    expect_decodes({
        {"\033[P\033[4h", {scan(83), scan(82)}},
        {"\033[?0u\033[P", {scan(83)}},  // asked, and the protocol is off
        {"\033[?1u\033[P\033OP", {scan(59), scan(59)}},
        {"\033[?5u\033[P", {scan(59)}},                // more flags than ours
        {"\033[1;2P\033[1;5P", {scan(84), scan(94)}},  // with modifiers, F1 everywhere
        {"\033OP\033[3~", {scan(59), scan(83)}},
    });
}

// The answers to the take-over's questions are noted, never typed, and the keys around them
// keep their order.
TEST(KeyDecoder, RepliesAreNotedNotTyped) {
    struct ReplyCase {
        std::string_view bytes;
        Keys keys;
        std::optional<int> cursor_style;
        bool kitty_keys;
        bool complete;
    };
    const std::vector<ReplyCase> cases = {
        {"\033P1$r2 q\033\\", {}, 2, false, false},
        {"\033P0$r1 q\033\\", {}, 1, false, false},          // older xterms' "valid"
        {"\033P0$r\033\\", {}, std::nullopt, false, false},  // not understood
        {"a\033P1$r4 q\033\\b\033[?1u\033[?64;1;2;6;9;15;18;21;22cc",
         {code('a'), code('b'), code('c')},
         4,
         true,
         true},
        {"\033[?62;22c", {}, std::nullopt, false, true},
        // other strings, and replies too long for DECSCUSR
        {"\033P>|xterm(379)\033\\\033P1$r123456 q\033\\\033P1$r q\033\\x",
         {code('x')},
         std::nullopt,
         false,
         false},
        {"\033P1$r3 q\033[A", {scan(72)}, std::nullopt, false, false},  // cut short by a key
    };
    for (const auto& c : cases) {
        for (const auto& reads : readings_of(c.bytes)) {
            KeyDecoder decoder;
            KeyQueue queue;
            for (const std::string_view read : reads) decoder.feed(read, queue);
            const TerminalReplies& replies = decoder.replies();
            EXPECT_EQ(shown(drain(queue)), shown(c.keys)) << ::testing::PrintToString(c.bytes);
            EXPECT_EQ(replies.cursor_style, c.cursor_style) << ::testing::PrintToString(c.bytes);
            EXPECT_EQ(replies.kitty_keys, c.kitty_keys) << ::testing::PrintToString(c.bytes);
            EXPECT_EQ(replies.complete, c.complete) << ::testing::PrintToString(c.bytes);
            if (::testing::Test::HasFailure()) return;
        }
    }
}

TEST(KeyDecoder, ModifiersGiveThePcScanCodes) {
    expect_decodes({
        // Ctrl
        {"\033[1;5D\033[1;5C\033[1;5F\033[6;5~\033[1;5H",
         {scan(115), scan(116), scan(117), scan(118), scan(119)}},
        {"\033[5;5~\033[1;5A\033[1;5B\033[2;5~\033[3;5~",
         {scan(132), scan(141), scan(145), scan(146), scan(147)}},
        // Alt
        {"\033[1;3H\033[1;3A\033[5;3~\033[1;3D\033[1;3C",
         {scan(151), scan(152), scan(153), scan(155), scan(157)}},
        {"\033[1;3F\033[1;3B\033[6;3~\033[2;3~\033[3;3~",
         {scan(159), scan(160), scan(161), scan(162), scan(163)}},
        // Shift: the plain key
        {"\033[1;2D\033[1;2H\033[3;2~\033[6;2~", {scan(75), scan(71), scan(83), scan(81)}},
        // Shift, Ctrl and Alt with F1 and F10, F3 in xterm's form, F11 and F12
        {"\033[1;2P\033[21;2~\033[1;5P\033[21;5~\033[1;3P\033[21;3~",
         {scan(84), scan(93), scan(94), scan(103), scan(104), scan(113)}},
        {"\033[1;2R\033[1;5R\033[13;3~", {scan(86), scan(96), scan(106)}},
        {"\033[23;2~\033[24;2~\033[23;5~\033[24;5~\033[23;3~\033[24;3~",
         {scan(135), scan(136), scan(137), scan(138), scan(139), scan(140)}},
        // Alt counts before Ctrl, Ctrl before Shift
        {"\033[1;7D\033[1;6D\033[1;4P\033[1;8A", {scan(155), scan(115), scan(104), scan(152)}},
        // Caps Lock and Num Lock (kitty reports them) change nothing
        {"\033[1;69D\033[1;129A", {scan(115), scan(72)}},
        // old terminals' SS3 forms, rxvt's forms
        {"\033O5D\033O1;2P", {scan(115), scan(84)}},
        {"\033Od\033Oc\033[d\033[a", {scan(115), scan(116), scan(75), scan(72)}},
        {"\033[7^\033[8$\033[2@\033[11^", {scan(119), scan(79), scan(146), scan(94)}},
        // xterm's modifyOtherKeys
        {"\033[27;5;97~\033[27;3;97~", {code(1), scan(30)}},
    });
}

TEST(KeyDecoder, EscapeAndAKeyIsThatKeyWithAlt) {
    expect_decodes({
        {"\033a\033A\033q\033p\033l\033z\033m",
         {scan(30), scan(30), scan(16), scan(25), scan(38), scan(44), scan(50)}},
        {"\0331\0339\0330\033-\033=", {scan(120), scan(128), scan(129), scan(130), scan(131)}},
        {"\033,\033;\033/", {scan(51), scan(39), scan(53)}},
        {"\033\x7f\033\r\033\t", {scan(14), scan(28), scan(165)}},
        {"\033\x01", {scan(30)}},  // Ctrl+Alt+A
        // no PC key: dropped, never typed
        {"\033!x\033é"
         "y\033\x1c"
         "z",
         {code('x'), code('y'), code('z')}},
        // two Escapes: the first is the Escape key
        {"\033\033[A", {code(27), scan(72)}},
    });
}

TEST(KeyDecoder, KittyKeyboardProtocol) {
    expect_decodes({
        {"\033[27u\033[27;3u", {code(27), scan(1)}},
        {"\033[97;5u\033[99;5u\033[97;6u", {code(1), code(3), code(1)}},
        {"\033[97;3u\033[97;4u\033[97;7u\033[49;3u", {scan(30), scan(30), scan(30), scan(120)}},
        {"\033[13u\033[13;5u\033[13;3u", {code(13), code(10), scan(28)}},
        {"\033[9u\033[9;2u\033[9;5u", {code(9), scan(15), scan(148)}},
        {"\033[127u\033[127;3u\033[127;5u", {code(8), scan(14), code(127)}},
        {"\033[91;5u\033[50;5u\033[32;5u\033[49;5u", {code(27), scan(3), code(32)}},
        {"\033[233u\033[233;5u\033[97;2u\033[59:58;2u", {code(130), code('A'), code(':')}},
        // the keypad
        {"\033[57399u\033[57408u\033[57409u\033[57414u\033[57412u",
         {code('0'), code('9'), code('.'), code(13), code('-')}},
        {"\033[57412;5u\033[57417u\033[57417;5u\033[57423u\033[57426u\033[57427~",
         {scan(142), scan(75), scan(115), scan(71), scan(83), scan(76)}},
        // keys the PC lacks: F13, Left Shift, Caps Lock
        {"\033[57376u\033[57441u\033[57358ux", {code('x')}},
        // press, repeat and release events
        {"\033[97;5:1u\033[97;5:2u\033[97;5:3u", {code(1), code(1)}},
        {"\033[1;1:2A\033[1;1:3A\033[2;1:3~\033[13;1:3u", {scan(72)}},
    });
}

TEST(KeyDecoder, WhatIsNoKeyIsSwallowedWhole) {
    expect_decodes({
        {"\033[200~pa\033[201~", {code('p'), code('a')}},           // bracketed paste
        {"\033[I\033[Ox", {code('x')}},                             // focus
        {"\033[12;40R\033[1;5;1Rx", {code('x')}},                   // cursor position reports
        {"\033[?1;2c\033[?1u\033[?2026;2$yx", {code('x')}},         // replies
        {"\033[<0;10;5M\033[<0;10;5mx", {code('x')}},               // SGR mouse
        {"\033[M !!x\033[M\xff\xff\xffy", {code('x'), code('y')}},  // X10 mouse
        {"\033]11;rgb:0/0/a\x07x\033]11;rgb:0/0/a\033\\y", {code('x'), code('y')}},
        {"\033P>|term 1.0\033\\x\033_Gi=1;OK\033\\y", {code('x'), code('y')}},
        {"\033[99~x\033[1;2;3;4;5Ay\033[1 qz", {code('x'), code('y'), code('z')}},
        {"\033[9$2~x\033[1?Ay", {code('x'), code('y')}},
        {"\033[[Zx", {code('x')}},
        // cut short by a key: the key survives
        {"\033[1;5\rx", {code(13), code('x')}},
        {"\033[1;\033[A", {scan(72)}},
        {"\033]0;title\033[A", {scan(72)}},
    });
}

// A step is some bytes, or the escape timeout passing with nothing read.
struct Step {
    std::string_view bytes;
    bool is_pause = false;
    Step(const char* b) : bytes(b) {}
    explicit Step(bool pause) : is_pause(pause) {}
};
const Step pause{true};

TEST(KeyDecoder, EscapeTimeout) {
    struct TimedCase {
        std::vector<Step> steps;
        Keys keys;
    };
    const std::vector<TimedCase> cases = {
        {{"\033", pause}, {code(27)}},
        {{"\033", pause, "[A"}, {code(27), code('['), code('A')}},
        {{"\033\033", pause}, {code(27), code(27)}},
        {{"x", pause, pause, "y"}, {code('x'), code('y')}},
        // an introducer alone was an Alt key
        {{"\033[", pause}, {scan(26)}},
        {{"\033O", pause, "P"}, {scan(24), code('P')}},
        {{"\033P", pause, "\033]", pause}, {scan(25), scan(27)}},
        // anything else held is dropped
        {{"\033[1;5", pause, "x"}, {code('x')}},
        {{"\xC3", pause, "x"}, {foreign, code('x')}},  // a character cut for good: refused
        {{"\033]0;title", pause, "x"}, {code('x')}},
        {{"\033[M!", pause, "x"}, {code('x')}},
    };
    for (const TimedCase& c : cases) {
        KeyDecoder decoder;
        KeyQueue queue;
        std::string name;
        for (const Step& step : c.steps) {
            if (step.is_pause) {
                decoder.timeout(queue);
                name += "<pause>";
            } else {
                decoder.feed(step.bytes, queue);
                name += ::testing::PrintToString(std::string(step.bytes));
            }
        }
        EXPECT_EQ(shown(drain(queue)), shown(c.keys)) << name;
        EXPECT_FALSE(decoder.pending()) << name;
    }
}

// What only a terminal sends (part of a character, a sequence past its introducer) is told
// apart from what a person may type slowly (Escape, an Alt key's introducer).
TEST(KeyDecoder, TellsWhetherWhatItHoldsWasSentByTheTerminal) {
    const std::vector<std::pair<std::string_view, bool>> cases = {
        {"\033", false},    {"\033[", false},      {"\033O", false},  {"\033P", false},
        {"\xC3", true},     {"\xE2\x82", true},    {"\033[?6", true}, {"\033[1;5", true},
        {"\033P1$r", true}, {"\033]11;rgb", true}, {"\033[M!", true}, {"\033P1$r2 q\033", true},
    };
    for (const auto& [bytes, sent] : cases) {
        KeyDecoder decoder;
        KeyQueue queue;
        decoder.feed(bytes, queue);
        EXPECT_TRUE(decoder.pending()) << ::testing::PrintToString(std::string(bytes));
        EXPECT_EQ(decoder.holds_sent_bytes(), sent) << ::testing::PrintToString(std::string(bytes));
    }
}

// A bracketed paste is known by its markers, and a feed stops right after its end marker, so
// that what follows a dropped paste can be read as keys.
TEST(KeyDecoder, FeedStopsAtTheEndOfABracketedPaste) {
    KeyDecoder decoder;
    KeyQueue queue;
    const std::string_view paste = "\033[200~ab";
    EXPECT_EQ(decoder.feed(paste, queue), paste.size());
    EXPECT_TRUE(decoder.in_paste());
    EXPECT_FALSE(decoder.ended_paste());
    const std::string_view rest = "c\033[201~de";
    EXPECT_EQ(decoder.feed(rest, queue), rest.size() - 2);
    EXPECT_FALSE(decoder.in_paste());
    EXPECT_TRUE(decoder.ended_paste());
    EXPECT_EQ(decoder.feed(rest.substr(rest.size() - 2), queue), 2u);
    EXPECT_FALSE(decoder.ended_paste());
    EXPECT_EQ(shown(drain(queue)), "97 98 99 100 101");
}

TEST(KeyDecoder, HoldsAnUnfinishedSequenceWithoutAKey) {
    for (const std::string_view bytes : {"\033[1;5D"sv, "\033OP"sv, "é"sv, "\033]0;t\033\\"sv}) {
        for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
            KeyDecoder decoder;
            KeyQueue queue;
            decoder.feed(bytes.substr(0, cut), queue);
            EXPECT_TRUE(decoder.pending()) << bytes.substr(0, cut);
            EXPECT_TRUE(queue.empty()) << bytes.substr(0, cut);
        }
    }
}

}  // namespace
}  // namespace orbical
