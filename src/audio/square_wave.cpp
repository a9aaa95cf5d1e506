#include "audio/square_wave.h"

#include <algorithm>
#include <cmath>

namespace orbical {

std::size_t frames_for(std::chrono::nanoseconds duration, int rate) {
    const double seconds = std::chrono::duration<double>(duration).count();
    return seconds > 0 ? static_cast<std::size_t>(std::llround(seconds * rate)) : 0;
}

SquareWave::SquareWave(int frequency, int rate, std::size_t frames)
    : frequency_(frequency),
      rate_(rate),
      frames_(frames),
      ramp_(std::max<std::size_t>(
          1, std::min(static_cast<std::size_t>(rate) * ramp_milliseconds / 1000, frames / 2))) {}

std::size_t SquareWave::fill(std::span<std::int16_t> out) {
    const std::size_t n = std::min(out.size(), frames_ - std::min(position_, frames_));
    for (std::size_t i = 0; i < n; ++i) out[i] = sample(position_ + i);
    position_ += n;
    return n;
}

void SquareWave::stop() {
    frames_ = std::min(frames_, position_ + ramp_);
}

// Sample i lies in half-period floor(2 f i / rate): high in the even ones, low in the odd
// ones. Integer arithmetic keeps the pitch exact over any length. The level rises over the
// first ramp samples and falls over the last ones, from and to zero.
std::int16_t SquareWave::sample(std::size_t i) const {
    const long long half_period = 2 * frequency_ * static_cast<long long>(i) / rate_;
    const std::size_t edge = std::min({i, frames_ - 1 - i, ramp_});
    const long long level =
        tone_level * static_cast<long long>(edge) / static_cast<long long>(ramp_);
    return static_cast<std::int16_t>(half_period % 2 == 0 ? level : -level);
}

}  // namespace orbical
