// The ALSA back end against ALSA's own file plugin: the default device of a configuration of
// the test's own writes every sample it is given to a file.
#include "audio/alsa_device.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "audio/square_wave.h"
#include "audio/tone_player.h"
#include "support/heard_tones.h"

namespace orbical {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int rate = 48000;
// At 48000 frames a second this is 12.5 ms; it is the error allowed on a tone's length.
constexpr std::size_t period = 600;  // the file plugin's period at 50 ms of latency

// Turns clock ticks, 18.2 to the second, into time: 1.2 ticks are about 65.9 ms.
std::chrono::nanoseconds ticks(double n) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::duration<double>(n / 18.2));
}

struct AlsaFixture : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        // mkdtemp writes the directory's real name over the X's, so this must be a writable array.
        char name[] = "/tmp/orbical-alsa-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
    }
    void TearDown() override { fs::remove_all(dir); }
    // Call this before a player opens the device. The stream is a temporary, closed at the end of
    // its statement, so the file is complete before the variable names it; the final 1 replaces a
    // path set by an earlier test.
    void use_default(const std::string& definition) {
        const fs::path conf = dir / "asound.conf";
        std::ofstream(conf) << "pcm.!default " << definition << "\n";
        setenv("ALSA_CONFIG_PATH", conf.c_str(), 1);
    }
};

TEST_F(AlsaFixture, EveryToneReachesTheDeviceAtItsPitchAndLength) {
    const fs::path out = dir / "out.raw";
    // The null slave discards the sound, so no sound card is needed.
    use_default("{ type file; slave.pcm { type null }; file \"" + out.string() +
                "\"; format raw }");
    // The two tones at 220 in a row must still be heard as two.
    const Tone played[] = {{131, ticks(1.6)}, {220, ticks(1.5)}, {220, ticks(1.2)},
                           {433, ticks(1.2)}, {262, ticks(1.2)}, {160, ticks(1.6)}};
    {
        // The block destroys the player before the file is read.
        TonePlayer player(make_alsa_device);
        for (const Tone& t : played) {
            ASSERT_TRUE(player.start(t));
            std::this_thread::sleep_for(t.duration);  // as the console waits between tones
        }
    }
    const auto samples = testing::read_samples(out);
    const auto heard = testing::heard_tones(samples, rate);
    ASSERT_EQ(heard.size(), std::size(played));
    std::size_t end = 0;
    for (std::size_t k = 0; k < heard.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(heard[k].frequency, played[k].frequency, played[k].frequency * 0.02);
        EXPECT_TRUE(heard[k].steady);
        const auto frames = static_cast<double>(frames_for(played[k].duration, rate));
        // For 1.2 ticks about 3165 frames are expected, give or take 600.
        EXPECT_NEAR(static_cast<double>(heard[k].frames), frames, period);
        // Silence between tones is allowed, overlap is not.
        EXPECT_GE(heard[k].first, end) << "overlaps the tone before";
        end = heard[k].first + heard[k].frames;
    }
    for (std::size_t i = end; i < samples.size(); ++i) ASSERT_EQ(samples[i], 0) << "after the end";
}

TEST_F(AlsaFixture, DeviceThatDoesNotOpenGivesTheToneBack) {
    use_default("{ type hw; card 99 }");
    TonePlayer player(make_alsa_device);
    // The start succeeds even though the device cannot open; the failure shows later, when
    // missed_fd becomes readable. The wait is limited to 5 seconds, and after it the player
    // refuses new tones.
    ASSERT_TRUE(player.start({262, ticks(1.2)}));
    pollfd missed{player.missed_fd(), POLLIN, 0};
    ASSERT_EQ(poll(&missed, 1, 5000), 1);
    EXPECT_TRUE(player.take_missed().has_value());
    EXPECT_FALSE(player.start({262, ticks(1.2)}));
}

}  // namespace
}  // namespace orbical
