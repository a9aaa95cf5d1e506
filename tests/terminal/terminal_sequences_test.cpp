#include "terminal/terminal_sequences.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orbical {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

constexpr TerminalStyle linux_console{false, true};
constexpr TerminalStyle emulator{true, false};

TEST(TerminalSequences, TonesOnTheLinuxConsoleSetTheBellThenPutItBack) {
    struct Case {
        int frequency;
        microseconds duration;
        std::string set;  // the bell's pitch and length for this tone
    };
    const std::vector<Case> cases = {
        {440, milliseconds(500), "\x1b[10;440]\x1b[11;500]"},
        {37, milliseconds(55), "\x1b[10;37]\x1b[11;55]"},
        // The console takes 2000 ms or more as no bell at all, and 0 ms as none either.
        {800, milliseconds(2000), "\x1b[10;800]\x1b[11;1999]"},
        {800, milliseconds(9000), "\x1b[10;800]\x1b[11;1999]"},
        {800, microseconds(300), "\x1b[10;800]\x1b[11;1]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tone_sequence(linux_console, c.frequency, c.duration),
                  c.set + "\a\x1b[10;750]\x1b[11;125]")
            << c.frequency << " Hz, " << c.duration.count() << " us";
    }
}

TEST(TerminalSequences, ElsewhereEveryToneIsTheBell) {
    EXPECT_EQ(tone_sequence(emulator, 440, milliseconds(500)), "\a");
    EXPECT_EQ(silence_sequence(emulator), "");
    EXPECT_EQ(silence_sequence(linux_console), "\x1b[10;0]\a\x1b[10;750]");
}

TEST(TerminalSequences, HandBackRestoresStateButNotContents) {
    for (const TerminalStyle style : {linux_console, emulator}) {
        for (const std::optional<int> cursor_style : {std::optional<int>{}, std::optional{2}}) {
            const std::string bytes = hand_back_sequence(style, cursor_style);
            EXPECT_TRUE(bytes.starts_with("\x1b[?2026l")) << "a frame cut short is ended first";
            for (const char* clearing : {"\x1b[J", "\x1b[2J", "\x1b[K",
                                         "\x1b"
                                         "c"})
                EXPECT_EQ(bytes.find(clearing), std::string::npos);
        }
    }
}

// The cursor style goes back as the terminal told it, after the cursor is shown (GNU screen
// turns showing into its outer terminal's own cursor); untold, no DECSCUSR at all, as 0 means
// a blinking block to xterm, rxvt-unicode and st, not "your default".
TEST(TerminalSequences, HandBackForEachKindOfTerminal) {
    constexpr TerminalStyle screen{false, false, false};
    struct Case {
        const char* kind;
        TerminalStyle style;
        std::optional<int> cursor_style;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"untold", emulator, std::nullopt, "\x1b[?2026l\x1b[0m\x1b[<u\x1b[?2004l\x1b[?25h"},
        {"steady block", emulator, 2, "\x1b[?2026l\x1b[0m\x1b[<u\x1b[?2004l\x1b[?25h\x1b[2 q"},
        {"blinking bar", emulator, 5, "\x1b[?2026l\x1b[0m\x1b[<u\x1b[?2004l\x1b[?25h\x1b[5 q"},
        {"GNU screen", screen, 4, "\x1b[?2026l\x1b[0m\x1b[<u\x1b[?2004l\x1b[?25h\x1b[4 q"},
        {"Linux console", linux_console, std::nullopt,
         "\x1b[?2026l\x1b[0m\x1b[?0c\x1b[10;750]\x1b[11;125]\x1b[?25h"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hand_back_sequence(c.style, c.cursor_style), c.bytes) << c.kind;
}

// The questions go before the screen is scrolled away (st takes CSI ? u for "restore the
// cursor"), the device attributes last.
TEST(TerminalSequences, TakeOverAsksThenScrollsTheOldScreenAway) {
    EXPECT_EQ(take_over_sequence(emulator, 3),
              "\x1b[>1u\x1b[?2004h\x1b[?u\x1bP$q q\x1b\\\x1b[c\x1b[0m\x1b[3H\n\n\n\x1b[H");
    EXPECT_EQ(take_over_sequence(linux_console, 2), "\x1b[0m\x1b[2H\n\n\x1b[H");
}

// The renderer weighs moves by these lengths and builds only the one it takes: a length that
// differs from the bytes would pick a longer move.
TEST(TerminalSequences, MoveLengthsAreThoseOfTheMovesBuilt) {
    for (int count : {1, 2, 9, 10, 11, 79, 80, 99, 100, 250}) {
        EXPECT_EQ(sequence::counted_size(count), sequence::cursor_forward(count).size()) << count;
        EXPECT_EQ(sequence::counted_size(count), sequence::cursor_up(count).size()) << count;
        EXPECT_EQ(sequence::counted_size(count), sequence::erase_characters(count).size()) << count;
    }
    for (int row : {1, 2, 9, 10, 25})
        for (int column : {1, 2, 9, 10, 80})
            EXPECT_EQ(sequence::cursor_position_size(row, column),
                      sequence::cursor_position(row, column).size())
                << row << ';' << column;
}

}  // namespace
}  // namespace orbical
