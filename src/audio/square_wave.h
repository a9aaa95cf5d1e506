// The samples of a tone: a square wave at a moderate level, with a soft start and end so
// that it does not click, produced piece by piece as the device takes them.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>

namespace orbical {

// About a fifth of full scale: clearly heard, never harsh.
constexpr std::int16_t tone_level = 6000;
// The soft start and end: 2 ms, or half the tone when it is shorter than 4 ms.
constexpr int ramp_milliseconds = 2;

// The number of samples that last that long at that rate, rounded to the nearest.
std::size_t frames_for(std::chrono::nanoseconds duration, int rate);

class SquareWave {
public:
    SquareWave(int frequency, int rate, std::size_t frames);

    // Writes the next samples into out; how many were written, 0 once the wave has ended.
    std::size_t fill(std::span<std::int16_t> out);
    // Shortens the wave to a soft end from where it stands.
    void stop();
    bool done() const { return position_ >= frames_; }

private:
    std::int16_t sample(std::size_t i) const;

    long long frequency_;
    long long rate_;
    std::size_t frames_;
    std::size_t ramp_;
    std::size_t position_ = 0;
};

}  // namespace orbical
