// The console's one way out: a terminal that shows frames, delivers keys and makes sounds.
#pragma once

#include <chrono>
#include <optional>

#include "console/frame.h"
#include "console/key.h"

namespace orbical {

class Terminal {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~Terminal() = default;

    // Shows the frame; only what changed since the last one needs to be sent.
    virtual void present(const Frame& frame) = 0;
    // The next key that has arrived, or nothing when none is waiting. Never blocks.
    virtual std::optional<Key> poll_key() = 0;
    // Blocks, without spinning, until poll_key has a key to give.
    virtual void wait_for_key() = 0;

    virtual void bell() = 0;
    // Starts a tone and returns at once; the console keeps the timing rules.
    virtual void start_tone(int frequency, Clock::duration duration) = 0;
    virtual void stop_tone() = 0;

    // A clock's reading, which never fails: calls to it need no way out for an exception.
    virtual Clock::time_point now() noexcept = 0;
    virtual void sleep_until(Clock::time_point when) = 0;
};

}  // namespace orbical
