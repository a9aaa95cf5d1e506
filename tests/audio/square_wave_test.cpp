/*
 * Checks the samples of a generated square wave: pitch, length, level, and the ramps that bring it
 * up from zero and back. The tests drain a wave through repeated fill calls until one returns 0,
 * then examine the collected samples directly or through heard_tones. A wave keeps its position
 * between calls, so the size of the pieces must not show in the result, and stop may come at any
 * point.
 */
#include "audio/square_wave.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "support/heard_tones.h"

namespace orbical {
namespace {

using namespace std::chrono;

// Takes the wave by value, so the caller's own wave does not advance. The last fill may return
// less than a full piece, so only its first n samples are kept.
std::vector<std::int16_t> whole(SquareWave wave, std::size_t chunk) {
    std::vector<std::int16_t> out;
    std::vector<std::int16_t> piece(chunk);
    while (const std::size_t n = wave.fill(piece))
        out.insert(out.end(), piece.begin(), piece.begin() + n);
    return out;
}

// 1.6 / 18.2 s at 48000 Hz is 4219.78 samples and rounds up to 4220; 1 ms at 44100 Hz is 44.1 and
// rounds down to 44. A negative duration gives 0 rather than wrapping to a huge unsigned count.
TEST(FramesFor, RoundsTheDurationToWholeSamples) {
    const struct {
        nanoseconds duration;
        int rate;
        std::size_t frames;
    } cases[] = {
        {duration_cast<nanoseconds>(duration<double>(1.6 / 18.2)), 48000, 4220},
        {duration_cast<nanoseconds>(duration<double>(1.2 / 18.2)), 48000, 3165},
        {milliseconds(1), 44100, 44},
        {nanoseconds(0), 48000, 0},
        {nanoseconds(-5), 48000, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frames_for(c.duration, c.rate), c.frames) << c.duration.count();
}

// Each tone of the field editor keeps its pitch, its length and one level from start to end,
// rising from silence and falling back to it.
TEST(SquareWave, GivesThePitchForTheWholeLengthAndStartsAndEndsAtZero) {
    for (const int frequency : {131, 160, 220, 262, 433, 37, 2000}) {
        SCOPED_TRACE(frequency);
        const auto samples = whole(SquareWave(frequency, 48000, 4220), 4220);
        ASSERT_EQ(samples.size(), 4220u);
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
        const auto tones = testing::heard_tones(samples, 48000);
        ASSERT_EQ(tones.size(), 1u);
        EXPECT_EQ(tones[0].frames, 4220u);
        EXPECT_EQ(tones[0].peak, tone_level);
        // In whole numbers 48000 / 4220 is 11, so the limit is 22 Hz, about two periods within the
        // tone; fewer would be too few to measure a pitch. All the frequencies listed are above
        // it.
        if (frequency > 48000 / 4220 * 2) {
            EXPECT_NEAR(tones[0].frequency, frequency, frequency * 0.005);
            EXPECT_TRUE(tones[0].steady);
        }
    }
}

TEST(SquareWave, RisesAndFallsOverTheRampOnly) {
    const std::size_t ramp = 48000 * ramp_milliseconds / 1000;
    const auto samples = whole(SquareWave(220, 48000, 4000), 4000);
    // Absolute values are compared because the wave changes sign; the second check walks the same
    // steps inwards from the end.
    for (std::size_t i = 1; i <= ramp; ++i) {
        EXPECT_LE(std::abs(samples[i - 1]), std::abs(samples[i])) << i;
        EXPECT_LE(std::abs(samples[samples.size() - i]), std::abs(samples[samples.size() - i - 1]))
            << i;
    }
    for (std::size_t i = ramp; i + ramp < samples.size(); ++i)
        ASSERT_EQ(std::abs(samples[i]), tone_level) << i;
}

TEST(SquareWave, PiecesOfAnySizeMakeTheSameWave) {
    const auto reference = whole(SquareWave(433, 48000, 3165), 3165);
    // 7 leaves a last piece of one sample (3165 = 452 * 7 + 1), and 5000 is longer than the whole
    // wave.
    for (const std::size_t chunk : {1u, 7u, 256u, 5000u})
        EXPECT_EQ(whole(SquareWave(433, 48000, 3165), chunk), reference) << chunk;
}

// A tone shorter than two ramps still starts and ends at zero, at a lower peak.
TEST(SquareWave, VeryShortTonesStillRiseAndFall) {
    for (const std::size_t frames : {0u, 1u, 2u, 3u, 50u}) {
        SCOPED_TRACE(frames);
        const auto samples = whole(SquareWave(262, 48000, frames), 64);
        ASSERT_EQ(samples.size(), frames);
        // front and back need at least one sample.
        if (frames == 0) continue;
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
        for (const auto s : samples) EXPECT_LE(std::abs(s), tone_level);
    }
}

TEST(SquareWave, StopEndsSoftlyWithinTheRamp) {
    const std::size_t ramp = 48000 * ramp_milliseconds / 1000;
    // Stops before the first sample, during the rise, at full level, and with only 10 samples
    // left, where the wave's own end is nearer than a full ramp.
    for (const std::size_t at : {0u, 10u, 1000u, 47990u}) {
        SCOPED_TRACE(at);
        SquareWave wave(220, 48000, 48000);
        std::vector<std::int16_t> head(at);
        wave.fill(head);
        wave.stop();
        const auto tail = whole(wave, 64);
        EXPECT_LE(tail.size(), ramp);
        // A stopped wave may have nothing left to give, and back on an empty vector is undefined.
        if (!tail.empty()) {
            EXPECT_EQ(tail.back(), 0);
        }
    }
}

}  // namespace
}  // namespace orbical
