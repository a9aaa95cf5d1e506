#include "terminal/byte_terminal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace orbical {
namespace {

using namespace std::chrono_literals;

// A terminal of bytes on a virtual clock: what it was sent, the bytes typed, the bells rung.
class FakeByteTerminal : public ByteTerminal {
public:
    explicit FakeByteTerminal(LocaleCharset charset = {}) : ByteTerminal({}, std::move(charset)) {}

    std::string typed;
    int bells = 0;
    bool usable = true;
    Clock::time_point clock{};

    Clock::time_point now() noexcept override { return clock; }
    void stop_tone() override {}

private:
    void send(std::string_view) override {}
    InputRead read_input(std::span<char> buffer) override {
        EXPECT_FALSE(buffer.empty())
            << "a read of no bytes, which a real terminal takes for its end";
        const std::size_t n = std::min(buffer.size(), typed.size());
        std::copy_n(typed.data(), n, buffer.data());
        typed.erase(0, n);
        return {n};
    }
    // Ends at once when bytes wait to be read; otherwise nothing comes, and the time passes.
    void wait_for_input(std::optional<Clock::time_point> until, bool input_wanted) override {
        if (input_wanted && !typed.empty()) return;
        ASSERT_TRUE(until) << "waits for ever";
        clock = std::max(clock, *until);
    }
    void ring_bell() override { ++bells; }
    void sound_tone(int, Clock::duration) override {}
    bool keys_usable() const override { return usable; }
};

int keys_given(FakeByteTerminal& terminal) {
    int n = 0;
    while (terminal.poll_key()) ++n;
    return n;
}

// A refusal while a burst waits beyond the 15 keys: the burst's bell, then the refusal's own.
TEST(ByteTerminal, RefusalDropsTheKeysBeyondTheBufferWithABell) {
    for (const bool tone : {false, true}) {
        FakeByteTerminal terminal;
        terminal.typed = std::string(40, 'x');
        ASSERT_TRUE(terminal.poll_key());
        if (tone)
            terminal.start_tone(262, 66ms);
        else
            terminal.bell();
        EXPECT_EQ(terminal.bells, tone ? 1 : 2);
        EXPECT_EQ(keys_given(terminal), 15);
        EXPECT_EQ(terminal.typed, "");
    }
}

// The wait for a key ends a held Escape at its pause; a sleep takes keys in meanwhile.
TEST(ByteTerminal, WaitsEndHeldSequencesAndTakeKeysIn) {
    FakeByteTerminal terminal;
    terminal.typed = "\x1b";
    terminal.wait_for_key();
    EXPECT_EQ(terminal.clock, Terminal::Clock::time_point{} + Typeahead::escape_timeout);
    EXPECT_EQ(terminal.poll_key(), keys::escape);

    terminal.typed = "ab";
    terminal.sleep_until(terminal.clock + 100ms);
    EXPECT_EQ(terminal.typed, "");
    EXPECT_EQ(keys_given(terminal), 2);
}

// Keys wait while the terminal cannot show the screen.
TEST(ByteTerminal, KeysWaitWhileUnusable) {
    FakeByteTerminal terminal;
    terminal.typed = "ab";
    terminal.usable = false;
    EXPECT_EQ(keys_given(terminal), 0);
    terminal.usable = true;
    EXPECT_EQ(keys_given(terminal), 2);
}

// A burst typed in a multi-byte set, made UTF-8 as it is read: every character arrives, however
// little room the keys have left at each read.
TEST(ByteTerminal, BurstInAMultiByteSetArrivesWhole) {
    LocaleCharset gb18030;
    gb18030.utf8 = false;
    gb18030.input = LocaleInput("GB18030");
    ASSERT_TRUE(gb18030.input.converts());
    FakeByteTerminal terminal(std::move(gb18030));
    std::string expected;
    for (int i = 0; i < 40; ++i) {
        terminal.typed += i % 3 == 0 ? "x" : "\xa8\xa6";  // é
        expected += i % 3 == 0 ? 'x' : '\x82';
    }
    std::string got;
    while (const auto key = terminal.poll_key()) got += static_cast<char>(key->code);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(terminal.typed, "");
}

}  // namespace
}  // namespace orbical
