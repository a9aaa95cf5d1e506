// A terminal for tests: keys given by the test, sounds recorded, a virtual clock.
#pragma once

#include <deque>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/key.h"
#include "console/terminal.h"

namespace orbical {
// "65" for A, "0:75" for Left, so that a failing test shows which key came.
inline void PrintTo(Key key, std::ostream* out) {
    if (key.extended())
        *out << "0:" << int{key.scan};
    else
        *out << int{key.code};
}
}  // namespace orbical

namespace orbical::test {

using Keys = std::vector<Key>;

// Thrown when the program waits for a key that the test did not give, so that a test
// fails (or stops to look at the screen) instead of hanging.
struct KeysExhausted : std::runtime_error {
    KeysExhausted() : std::runtime_error("the program waits for a key the test did not give") {}
};

struct SoundEvent {
    enum class Kind { bell, tone, silence };
    Kind kind;
    int frequency = 0;     // tones only
    double seconds = 0.0;  // tones only: the duration
    double at = 0.0;       // virtual seconds since the start
    friend bool operator==(const SoundEvent&, const SoundEvent&) = default;
};

class ScriptedTerminal : public Terminal {
public:
    explicit ScriptedTerminal(Keys keys = {});

    void add_keys(const Keys& keys);
    std::size_t keys_left() const { return keys_.size(); }
    const std::vector<SoundEvent>& sounds() const { return sounds_; }
    int bells() const;
    // Tones heard, as (frequency, ticks) with ticks rounded to 0.1.
    std::vector<std::pair<int, double>> tones() const;
    const Frame& last_presented() const { return last_; }
    double seconds() const;  // the virtual clock

    void present(const Frame& frame) override;
    std::optional<Key> poll_key() override;
    void wait_for_key() override;
    void bell() override;
    void start_tone(int frequency, Clock::duration duration) override;
    void stop_tone() override;
    Clock::time_point now() noexcept override { return now_; }
    void sleep_until(Clock::time_point when) override;

private:
    std::deque<Key> keys_;
    std::vector<SoundEvent> sounds_;
    Clock::time_point now_{};
    Frame last_{};
};

}  // namespace orbical::test
