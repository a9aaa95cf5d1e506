#include "terminal/typeahead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace orbical {
namespace {

using Clock = Typeahead::Clock;

// The terminal's own buffer: the bytes that have come and wait to be read.
struct TerminalBuffer {
    std::string unread;

    InputRead read(std::span<char> buffer) {
        const std::size_t n = std::min(buffer.size(), unread.size());
        std::copy_n(unread.data(), n, buffer.data());
        unread.erase(0, n);
        return {n};
    }
};

// What the program does with the typeahead: bytes come, keys are taken (each one's character),
// keys are refused (the bell counted for a burst), time passes (count milliseconds).
struct Step {
    enum Kind { arrive, take, take_all, refuse, wait } kind;
    std::string bytes = {};
    int count = 1;
};

Step arrive(std::string bytes) {
    return {Step::arrive, std::move(bytes)};
}
Step take(int count = 1) {
    return {Step::take, {}, count};
}
Step wait_ms(int ms) {
    return {Step::wait, {}, ms};
}
const Step take_all{Step::take_all};
const Step refusal{Step::refuse};

struct Outcome {
    std::string taken;
    int burst_bells = 0;
    std::size_t unread = 0;
};

Outcome run(const std::vector<Step>& steps) {
    Typeahead typeahead;
    TerminalBuffer terminal;
    const InputSource source = [&](std::span<char> buffer) { return terminal.read(buffer); };
    Clock::time_point now{};
    Outcome out;
    const auto take_one = [&] {
        typeahead.take_in(source, now);
        const auto key = typeahead.take();
        if (key) out.taken += static_cast<char>(key->code);
        return key.has_value();
    };
    for (const Step& step : steps) {
        switch (step.kind) {
            case Step::arrive:
                terminal.unread += step.bytes;
                break;
            case Step::take:
                for (int i = 0; i < step.count; ++i) take_one();
                break;
            case Step::take_all:
                while (take_one()) {
                }
                break;
            case Step::refuse:
                out.burst_bells += typeahead.refuse(source, now);
                break;
            case Step::wait:
                now += std::chrono::milliseconds(step.count);
                break;
        }
    }
    out.unread = terminal.unread.size();
    return out;
}

// "ABC..." for n keys: each one's place is seen in what is taken.
std::string letters(std::size_t n, std::size_t from = 0) {
    std::string out;
    for (std::size_t i = from; i < from + n; ++i) out += static_cast<char>('!' + i % 90);
    return out;
}

// The keyboard buffer's rule: the terminal is read as the buffer has room, so a burst of any
// length arrives whole and in order; a refusal while more keys wait than the buffer's 15 drops
// those beyond them, with one bell for the whole burst, and what keeps coming until a pause of
// 50 ms (a paste handed over a few kilobytes at a time) or a bracketed paste's end belongs to
// that burst.
TEST(Typeahead, KeysArriveWholeAndAreDroppedOnlyBeyondTheBufferAtARefusal) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::string taken;
        int burst_bells;
    };
    const std::string x19(19, 'x');
    const std::vector<Case> cases = {
        {"a burst of 20, taken as it is read", {arrive("3" + x19), take_all}, "3" + x19, 0},
        {"a line of 255", {arrive(letters(255)), take_all}, letters(255), 0},
        {"a burst longer than one read", {arrive(letters(10000)), take_all}, letters(10000), 0},
        {"a refusal with room left", {arrive("abc"), take(), refusal, take_all}, "abc", 0},
        {"a refusal with 15 keys waiting and no more",
         {arrive(letters(16)), take(), refusal, take_all},
         letters(16),
         0},
        {"a refusal with more keys waiting than 15",
         {arrive(letters(40)), take(), refusal, take_all},
         letters(16),
         1},
        {"the rest of the burst, coming as the first is dropped: dropped too, one bell",
         {arrive(letters(40)), take(), refusal, arrive(letters(40, 40)), take(), refusal,
          arrive(letters(40, 80)), take(), refusal, take_all},
         letters(16),
         1},
        {"keys after a pause shorter than the burst's: dropped with it",
         {arrive(letters(40)), take(), refusal, wait_ms(30), arrive("abc"), take_all},
         letters(16),
         1},
        {"keys after the burst's pause: taken",
         {arrive(letters(40)), take(), refusal, wait_ms(60), arrive("abc"), take_all},
         letters(16) + "abc",
         1},
        {"a burst after the last one has ended: its own bell",
         {arrive(letters(40)), take(), refusal, take_all, wait_ms(60), arrive(letters(40, 40)),
          take(), refusal, take_all},
         letters(16) + letters(16, 40),
         2},
        {"a bracketed paste: one burst to its end marker, whatever its pauses",
         {arrive("\x1b[200~" + letters(40)), take(), refusal, wait_ms(200), arrive(letters(40, 40)),
          wait_ms(200), arrive(letters(40, 80) + "\x1b[201~xy"), take_all},
         letters(16) + "xy",
         1},
    };
    for (const Case& c : cases) {
        const Outcome got = run(c.steps);
        EXPECT_EQ(got.taken, c.taken) << c.what;
        EXPECT_EQ(got.burst_bells, c.burst_bells) << c.what;
        EXPECT_EQ(got.unread, 0u) << c.what;
    }
}

// What has no room stays in the terminal's buffer: hardly more is read than the keys that fit.
TEST(Typeahead, LeavesWhatHasNoRoomInTheTerminal) {
    Typeahead typeahead;
    TerminalBuffer terminal{letters(100000)};
    const InputSource source = [&](std::span<char> buffer) { return terminal.read(buffer); };
    typeahead.take_in(source, Clock::time_point{});
    EXPECT_FALSE(typeahead.wants_input());
    const std::size_t at_most = std::max(KeyQueue::capacity, Typeahead::least_read);
    EXPECT_GE(terminal.unread.size(), 100000 - at_most);
    for (int i = 0; i < 20; ++i) typeahead.take();
    typeahead.take_in(source, Clock::time_point{});
    EXPECT_GE(terminal.unread.size(), 100000 - 20 - 2 * at_most);
}

// The keys waiting, taken out: "27 0:72" for Escape and Up.
std::string keys_taken(Typeahead& typeahead) {
    std::string out;
    while (const auto key = typeahead.take()) {
        if (!out.empty()) out += ' ';
        out += key->extended() ? "0:" + std::to_string(key->scan) : std::to_string(key->code);
    }
    return out;
}

// A sequence held when no byte comes is taken as it stands after 25 ms (a lone Escape is the
// Escape key); but while the answers to the questions put to the terminal are due, and a
// second at most, a sequence held waits for its rest, so that an answer cut by a pause is not
// read as keys.
TEST(Typeahead, PauseEndsAHeldSequenceUnlessAnAnswerIsDue) {
    struct Moment {
        int at_ms;
        std::string bytes;  // what comes then, if anything
    };
    struct Case {
        const char* what;
        bool asked;  // the questions went out at 0 ms
        std::vector<Moment> moments;
        std::string keys;  // the keys waiting after each moment, "|" between moments
    };
    const std::vector<Case> cases = {
        {"a lone Escape", false, {{0, "\x1b"}, {20, ""}, {25, ""}}, "||27"},
        {"a sequence cut by less than the timeout", false, {{0, "\x1b"}, {20, "[A"}}, "|0:72"},
        {"a sequence cut by more", false, {{0, "\x1b"}, {25, ""}, {30, "[A"}}, "|27|91 65"},
        {"the cursor style told, cut by 60 ms",
         true,
         {{5, "\x1bP1$r2"}, {60, ""}, {65, " q\x1b\\"}},
         "||"},
        {"the device attributes, cut by 60 ms",
         true,
         {{5, "\x1b[?6"}, {60, ""}, {65, "2;c"}},
         "||"},
        {"an answer cut after its Escape",
         true,
         {{5, "\x1b"}, {60, ""}, {900, "P1$r2 q\x1b\\"}},
         "||"},
        {"a lone Escape once the answers have come",
         true,
         {{5, "\x1b[?62;c"}, {100, "\x1b"}, {125, ""}},
         "||27"},
        {"a lone Escape while they are due waits for the end of the wait",
         true,
         {{100, "\x1b"}, {990, ""}, {1000, ""}},
         "||27"},
        {"a lone Escape after the wait, no answer having come",
         true,
         {{1500, "\x1b"}, {1525, ""}},
         "|27"},
        // What only the terminal sends waits for its rest at any time, a second at most.
        {"a late device attributes answer, cut by 60 ms",
         true,
         {{1500, "\x1b[?6"}, {1560, ""}, {1565, "2;c"}},
         "||"},
        {"a late cursor style, cut by 60 ms",
         true,
         {{1500, "\x1bP1$r2"}, {1560, ""}, {1565, " q\x1b\\"}},
         "||"},
        {"a key sequence cut by a slow link",
         false,
         {{0, "\x1b[1;5"}, {60, ""}, {70, "D"}},
         "||0:115"},
        {"a character cut by 60 ms", false, {{0, "\xC3"}, {60, ""}, {65, "\xA9"}}, "||130"},
        {"a character cut for good: refused after a second",
         false,
         {{0, "\xC3"}, {990, ""}, {1000, ""}},
         "||0:255"},
    };
    for (const Case& c : cases) {
        Typeahead typeahead;
        TerminalBuffer terminal;
        const InputSource source = [&](std::span<char> buffer) { return terminal.read(buffer); };
        const Clock::time_point start{};
        if (c.asked) typeahead.questions_sent(start);
        std::string keys;
        for (const Moment& moment : c.moments) {
            const auto now = start + std::chrono::milliseconds(moment.at_ms);
            terminal.unread += moment.bytes;
            typeahead.take_in(source, now);
            typeahead.note_time(now);
            if (&moment != &c.moments.front()) keys += '|';
            keys += keys_taken(typeahead);
        }
        EXPECT_EQ(keys, c.keys) << c.what;
    }
}

// The answers read while they were due are noted for what they tell.
TEST(Typeahead, AnswersJoinedAcrossAPauseAreNoted) {
    Typeahead typeahead;
    TerminalBuffer terminal;
    const InputSource source = [&](std::span<char> buffer) { return terminal.read(buffer); };
    const Clock::time_point start{};
    typeahead.questions_sent(start);
    for (const auto& [at_ms, bytes] : std::vector<std::pair<int, std::string>>{
             {5, "\x1bP1$r2"}, {65, " q\x1b\\\x1b[?6"}, {125, "2;c"}}) {
        terminal.unread += bytes;
        typeahead.take_in(source, start + std::chrono::milliseconds(at_ms));
        typeahead.note_time(start + std::chrono::milliseconds(at_ms));
    }
    EXPECT_EQ(typeahead.replies().cursor_style, 2);
    EXPECT_TRUE(typeahead.replies().complete);
}

// The page's key bytes, one piece per key press: a pause follows each.
struct PageInput {
    std::deque<std::string> pieces;
    InputRead read(std::span<char> buffer) {
        if (pieces.empty()) return {};
        std::string& piece = pieces.front();
        const std::size_t n = std::min(buffer.size(), piece.size());
        std::copy_n(piece.data(), n, buffer.data());
        piece.erase(0, n);
        const bool ended = piece.empty();
        if (ended) pieces.pop_front();
        return {n, ended};
    }
};

// The page hands its bytes over one key press at a time: a pause follows each piece, so an
// Escape at the end of one is the Escape key at once, however soon the next piece comes.
TEST(Typeahead, APauseFollowsEachPieceOfThePage) {
    std::string many_x;
    for (std::size_t i = 0; i + 1 < Typeahead::read_size; ++i) many_x += "120 ";
    const std::vector<std::pair<std::deque<std::string>, std::string>> cases = {
        {{"\x1b"}, "27"},
        {{"\x1b", "[A"}, "27 91 65"},
        {{"\x1b[A"}, "0:72"},
        {{"x", "\x1b", "\x1b[D"}, "120 27 0:75"},
        // A piece longer than one read is still one piece: Left cut between two reads.
        {{std::string(Typeahead::read_size - 1, 'x') + "\x1b[D"}, many_x + "0:75"},
    };
    for (const auto& [pieces, keys] : cases) {
        Typeahead typeahead;
        PageInput page{pieces};
        const InputSource source = [&](std::span<char> buffer) { return page.read(buffer); };
        std::string got;
        for (;;) {
            typeahead.take_in(source, Clock::time_point{});
            const std::string taken = keys_taken(typeahead);
            if (taken.empty()) break;
            got += (got.empty() ? "" : " ") + taken;
        }
        EXPECT_EQ(got, keys) << ::testing::PrintToString(pieces.front());
    }
}

// An Escape at the end of a burst that a refusal drops is dropped with it: the pause after it
// gives no Escape key.
TEST(Typeahead, DroppedBurstEndsNothingAfterIt) {
    Typeahead typeahead;
    PageInput page{{std::string(40, 'x'), "\x1b"}};
    const InputSource source = [&](std::span<char> buffer) { return page.read(buffer); };
    typeahead.take_in(source, Clock::time_point{});
    ASSERT_TRUE(typeahead.take());
    EXPECT_TRUE(typeahead.refuse(source, Clock::time_point{}));
    EXPECT_EQ(keys_taken(typeahead), "120 120 120 120 120 120 120 120 120 120 120 120 120 120 120");
}

}  // namespace
}  // namespace orbical
