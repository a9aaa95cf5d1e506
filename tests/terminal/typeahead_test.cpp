#include "terminal/typeahead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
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
// keys are refused (the bell counted for a burst).
struct Step {
    enum Kind { arrive, take, take_all, refuse } kind;
    std::string bytes = {};
    int count = 1;
};

Step arrive(std::string bytes) {
    return {Step::arrive, std::move(bytes)};
}
Step take(int count = 1) {
    return {Step::take, {}, count};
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
    const Clock::time_point now{};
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
// those beyond them, with one bell for the whole burst.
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
        {"refusals all through one burst: one bell",
         {arrive(letters(40)), take(), refusal, arrive(letters(40, 40)), take(), refusal,
          arrive(letters(40, 80)), take(), refusal, take_all},
         letters(16) + letters(1, 40) + letters(1, 80),
         1},
        {"a burst after the last one has ended: its own bell",
         {arrive(letters(40)), take(), refusal, take_all, arrive(letters(40, 40)), take(), refusal,
          take_all},
         letters(16) + letters(16, 40),
         2},
    };
    for (const Case& c : cases) {
        const Outcome got = run(c.steps);
        EXPECT_EQ(got.taken, c.taken) << c.what;
        EXPECT_EQ(got.burst_bells, c.burst_bells) << c.what;
        EXPECT_EQ(got.unread, 0u) << c.what;
    }
}

// What does not fit stays in the terminal's buffer: no more is read than one read's worth
// beyond the keys the buffer holds.
TEST(Typeahead, LeavesWhatHasNoRoomInTheTerminal) {
    Typeahead typeahead;
    TerminalBuffer terminal{letters(100000)};
    const InputSource source = [&](std::span<char> buffer) { return terminal.read(buffer); };
    typeahead.take_in(source, Clock::time_point{});
    EXPECT_FALSE(typeahead.wants_input());
    EXPECT_EQ(terminal.unread.size(), 100000 - Typeahead::read_size);
}

}  // namespace
}  // namespace orbical
