#include "audio/tone_player.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "audio/square_wave.h"
#include "support/heard_tones.h"

namespace orbical {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int rate = 8000;

// What a test device does, and what was done to it: shared with the test, since the player
// owns the device and may outlive the test's view of it.
struct DeviceLog {
    std::mutex mutex;
    std::condition_variable changed;
    // Behaviour.
    bool opens = true;
    long room = 1 << 30;          // samples taken before it stops taking any
    bool fail_when_full = false;  // a write error, rather than a stall, once room is spent
    bool hang_when_full = false;  // the write never returns until released
    bool released = false;
    // Record.
    int opens_done = 0;
    int closes = 0;
    std::vector<std::int16_t> samples;
    sigset_t worker_mask{};

    void release() {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
    bool wait_for(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 2s) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, timeout, condition);
    }
};

class LoggedDevice : public PcmDevice {
public:
    explicit LoggedDevice(std::shared_ptr<DeviceLog> log) : log_(std::move(log)) {}
    bool open() override {
        std::lock_guard lock(log_->mutex);
        pthread_sigmask(SIG_BLOCK, nullptr, &log_->worker_mask);
        ++log_->opens_done;
        log_->changed.notify_all();
        return log_->opens;
    }
    int rate() const override { return orbical::rate; }
    long write(std::span<const std::int16_t> samples) override {
        std::unique_lock lock(log_->mutex);
        if (log_->room == 0) {
            if (log_->hang_when_full) log_->changed.wait(lock, [&] { return log_->released; });
            return log_->fail_when_full ? -1 : 0;
        }
        const long n = std::min<long>(log_->room, static_cast<long>(samples.size()));
        log_->room -= n;
        log_->samples.insert(log_->samples.end(), samples.begin(), samples.begin() + n);
        log_->changed.notify_all();
        return n;
    }
    bool wait_for_room(std::chrono::milliseconds timeout) override {
        std::this_thread::sleep_for(std::min(timeout, std::chrono::milliseconds(2)));
        return true;
    }
    void drain() override {}
    bool draining() override { return false; }
    void close() override {
        std::lock_guard lock(log_->mutex);
        ++log_->closes;
        log_->changed.notify_all();
    }

private:
    std::shared_ptr<DeviceLog> log_;
};

struct PlayerFixture : ::testing::Test {
    std::shared_ptr<DeviceLog> log = std::make_shared<DeviceLog>();
    TonePlayerTimes times{
        .start_within = 40ms, .stall_after = 50ms, .stuck_after = 100ms, .exit_wait = 200ms};
    std::unique_ptr<TonePlayer> player = make_player();

    std::unique_ptr<TonePlayer> make_player() {
        return std::make_unique<TonePlayer>([l = log] { return std::make_unique<LoggedDevice>(l); },
                                            times);
    }
    std::size_t written() {
        std::lock_guard lock(log->mutex);
        return log->samples.size();
    }
    bool written_reaches(std::size_t n) {
        return log->wait_for([&] { return log->samples.size() >= n; });
    }
    std::vector<testing::HeardTone> tones() {
        std::lock_guard lock(log->mutex);
        return testing::heard_tones(log->samples, rate);
    }
};

Tone tone(int frequency, std::chrono::milliseconds duration) {
    return {frequency, duration};
}

// Played to their ends in the order given, each at its pitch and for its length, on a device
// opened once and closed at the end.
TEST_F(PlayerFixture, PlaysTonesInOrderOnOneOpening) {
    const Tone played[] = {tone(262, 66ms), tone(433, 66ms), tone(131, 88ms)};
    std::size_t total = 0;
    for (const Tone& t : played) {
        EXPECT_TRUE(player->start(t));
        total += frames_for(t.duration, rate);
        ASSERT_TRUE(written_reaches(total));
    }
    player.reset();
    EXPECT_EQ(log->opens_done, 1);
    EXPECT_EQ(log->closes, 1);
    const auto heard = tones();
    ASSERT_EQ(heard.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(heard[k].frames, frames_for(played[k].duration, rate));
        EXPECT_NEAR(heard[k].frequency, played[k].frequency, played[k].frequency * 0.02);
        EXPECT_TRUE(heard[k].steady);
    }
}

// Nothing is opened before the first tone; nothing at all without one.
TEST_F(PlayerFixture, NoToneOpensNothing) {
    player.reset();
    EXPECT_EQ(log->opens_done, 0);
    EXPECT_EQ(log->closes, 0);
}

// The program's thread keeps every signal: a signal sent to the process is never handled on
// the sound thread, nor on threads a sound library starts from it.
TEST_F(PlayerFixture, SoundThreadTakesNoSignal) {
    ASSERT_TRUE(player->start(tone(220, 10ms)));
    ASSERT_TRUE(log->wait_for([&] { return log->opens_done == 1; }));
    std::lock_guard lock(log->mutex);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH})
        EXPECT_TRUE(sigismember(&log->worker_mask, signal)) << signal;
    EXPECT_FALSE(sigismember(&log->worker_mask, SIGSEGV));
}

TEST_F(PlayerFixture, StopEndsTheToneSoftlyAtOnce) {
    log->room = 800;  // holds the wave there until the stop is handed over
    ASSERT_TRUE(player->start(tone(220, 10s)));
    ASSERT_TRUE(written_reaches(800));
    player->stop();
    {
        std::lock_guard lock(log->mutex);
        log->room = 1 << 30;
    }
    ASSERT_TRUE(
        log->wait_for([&] { return log->samples.size() > 800 && log->samples.back() == 0; }));
    player.reset();
    // What was already made at full level, then the soft end.
    EXPECT_LE(written(), 800u + 256u + rate * ramp_milliseconds / 1000);
    EXPECT_EQ(tones().size(), 1u);
}

// Without a device the tone is handed back as missed, for the terminal to sound, and every
// later tone is refused at once.
TEST_F(PlayerFixture, NoDeviceGivesTheToneBackAndRefusesTheNext) {
    log->opens = false;
    ASSERT_TRUE(player->start(tone(433, 66ms)));
    pollfd missed{player->missed_fd(), POLLIN, 0};
    ASSERT_EQ(poll(&missed, 1, 2000), 1);
    const auto back = player->take_missed();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->frequency, 433);
    EXPECT_EQ(back->duration, 66ms);
    EXPECT_FALSE(player->take_missed().has_value());
    EXPECT_FALSE(player->start(tone(262, 66ms)));
    EXPECT_EQ(log->opens_done, 1);
}

// A device that fails or stalls during a tone costs that tone: it is closed and opened again
// for the next one, which plays whole; when it fails again at once it is given up.
TEST_F(PlayerFixture, DeviceFailingMidwayIsOpenedAgainForTheNextTone) {
    for (const bool fail : {true, false}) {
        SCOPED_TRACE(fail ? "write error" : "stall");
        log = std::make_shared<DeviceLog>();
        player = make_player();
        log->room = 300;
        log->fail_when_full = fail;
        const auto began = Clock::now();
        ASSERT_TRUE(player->start(tone(262, 1s)));
        ASSERT_TRUE(log->wait_for([&] { return log->closes == 1; }));
        if (!fail) {
            EXPECT_GE(Clock::now() - began, times.stall_after);
        }
        {
            std::lock_guard lock(log->mutex);
            log->room = 1 << 30;
        }
        ASSERT_TRUE(player->start(tone(433, 66ms)));
        ASSERT_TRUE(written_reaches(300 + frames_for(66ms, rate)));
        EXPECT_EQ(log->opens_done, 2);
        const auto heard = tones();
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_NEAR(heard[1].frequency, 433, 433 * 0.02);

        {
            std::lock_guard lock(log->mutex);
            log->room = 0;
        }
        ASSERT_TRUE(player->start(tone(131, 1s)));
        ASSERT_TRUE(log->wait_for([&] { return log->closes == 2; }));
        ASSERT_TRUE(player->start(tone(131, 1s)));
        ASSERT_TRUE(log->wait_for([&] { return log->closes == 3; }));
        EXPECT_FALSE(player->start(tone(160, 88ms))) << "given up after failing twice in a row";
    }
}

// A device call that never returns: the program's thread is never held. Tones are refused
// while it hangs, and the end of the program waits for it only a bounded time.
TEST_F(PlayerFixture, HangingDeviceHoldsNothingUp) {
    log->room = 100;
    log->hang_when_full = true;
    ASSERT_TRUE(player->start(tone(220, 1s)));
    ASSERT_TRUE(written_reaches(100));
    std::this_thread::sleep_for(times.stuck_after + 20ms);
    auto began = Clock::now();
    EXPECT_FALSE(player->start(tone(262, 66ms)));
    player->stop();
    EXPECT_LT(Clock::now() - began, 25ms);
    began = Clock::now();
    player.reset();
    const auto waited = Clock::now() - began;
    EXPECT_GE(waited, times.exit_wait - 5ms);
    EXPECT_LT(waited, times.exit_wait + 500ms);
    log->release();  // the thread left behind ends now, with the device it owns
    EXPECT_TRUE(log->wait_for([&] { return log->closes == 1; }));
}

// A tone that has not begun start_within after it was handed over, because a device call
// hangs, comes back as missed (for the terminal's bell) and is dropped; one waiting on a
// device that plays is not. A tone handed over while the first is still awaited is told with
// it, once.
TEST_F(PlayerFixture, ToneLateToBeginComesBackAsMissed) {
    struct Case {
        const char* name;
        long room;  // samples the device takes before its write hangs
        bool missed;
    };
    const Case cases[] = {
        {"write hangs before the first sample", 0, true},
        {"device plays", 1 << 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log = std::make_shared<DeviceLog>();
        log->room = c.room;
        log->hang_when_full = true;
        player = make_player();
        const auto began = Clock::now();
        ASSERT_TRUE(player->start(tone(262, 30ms)));
        ASSERT_TRUE(player->start(tone(433, 30ms)));
        pollfd missed{player->missed_fd(), POLLIN, 0};
        std::optional<Tone> back;
        while (!back && Clock::now() - began < 300ms) {
            if (poll(&missed, 1, 50) == 1) back = player->take_missed();
        }
        EXPECT_EQ(back.has_value(), c.missed);
        if (back) {
            EXPECT_EQ(back->frequency, 433);
            EXPECT_LT(Clock::now() - began, times.start_within + 60ms);
            EXPECT_FALSE(player->take_missed().has_value()) << "one bell for both";
        }
        log->release();
        player.reset();
    }
}

// Where no thread can be started (a limit on processes, as in a container, or on address
// space), the tone is refused for the terminal to sound, and so is every later one: the
// program goes on.
// The exit status of a process that may start no thread: 0 when both tones were refused.
int refused_without_threads() {
    // The limit binds root too once it is another user.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
        return 3;
    const rlimit none{0, 0};
    if (setrlimit(RLIMIT_NPROC, &none) != 0) return 4;
    TonePlayer player([] { return std::unique_ptr<PcmDevice>(); });
    const bool first = player.start(tone(262, 66ms));
    const bool second = player.start(tone(433, 66ms));
    return first || second ? 1 : 0;
}

TEST(TonePlayerWithoutThreads, RefusesTonesAndGoesOn) {
    EXPECT_EXIT(std::_Exit(refused_without_threads()), ::testing::ExitedWithCode(0), "");
}

// Handing a tone over costs the program's thread next to nothing, the first time included.
TEST_F(PlayerFixture, StartReturnsAtOnce) {
    log->room = 0;  // a device that takes nothing: the worker is busy with it
    for (int k = 0; k < 5; ++k) {
        const auto began = Clock::now();
        EXPECT_TRUE(player->start(tone(220, 66ms)));
        EXPECT_LT(Clock::now() - began, 25ms) << k;
    }
}

}  // namespace
}  // namespace orbical
