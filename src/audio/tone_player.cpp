#include "audio/tone_player.h"

#include <signal.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/timerfd.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "audio/square_wave.h"

namespace orbical {

using Clock = std::chrono::steady_clock;

struct TonePlayer::Shared {
    DeviceMaker make_device;
    TonePlayerTimes times;

    std::mutex mutex;
    std::condition_variable changed;
    std::thread worker;
    // Under mutex: the requests, and what the worker tells back.
    std::optional<Tone> next;
    bool stop = false;
    bool quit = false;
    bool finished = false;
    bool missing = false;
    std::optional<Tone> missed;
    // The tones handed over are numbered: the last one handed over, the last one the worker
    // took, and the last one that has begun (or ended). A tone handed over and not begun is
    // awaited; a timer looks at it start_within later.
    std::uint64_t handed = 0;
    std::uint64_t taken = 0;
    std::uint64_t begun = 0;
    Tone awaited{};
    // When the device call under way began, in clock ticks; 0 between calls.
    std::atomic<Clock::rep> call_began{0};
    int missed_timer = -1;  // readable when a tone may have been missed

    // The worker's alone.
    std::unique_ptr<PcmDevice> device;
    bool open = false;
    int failures = 0;

    ~Shared() {
        if (missed_timer >= 0) close(missed_timer);
    }
};

namespace {

using Shared = TonePlayer::Shared;

constexpr std::size_t chunk_frames = 256;
constexpr auto room_wait = std::chrono::milliseconds(10);
constexpr auto drain_poll = std::chrono::milliseconds(5);
// A device that fails again right after it was opened again is given up.
constexpr int failures_before_missing = 2;

// Marks a device call as under way, for the program's thread to see when one never returns.
class InCall {
public:
    explicit InCall(Shared& s) : s_(s) { s_.call_began = Clock::now().time_since_epoch().count(); }
    ~InCall() { s_.call_began = 0; }
    InCall(const InCall&) = delete;
    InCall& operator=(const InCall&) = delete;

private:
    Shared& s_;
};

// A device call has been under way for longer than limit.
bool hangs_for(const Shared& s, std::chrono::milliseconds limit) {
    const Clock::rep began = s.call_began;
    return began != 0 && Clock::now() - Clock::time_point(Clock::duration(began)) > limit;
}

// The missed tones' descriptor: a timer's, on Linux, whose sound devices the player plays on.
// The WebAssembly build has none (the browser plays the page's tones itself).
int make_missed_timer() {
#if defined(__linux__)
    return timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
#else
    return -1;
#endif
}

// Makes missed_timer readable after delay (at once for zero).
void arm_missed_timer([[maybe_unused]] const Shared& s,
                      [[maybe_unused]] std::chrono::nanoseconds delay) {
#if defined(__linux__)
    itimerspec when{};
    const auto at = std::max(delay, std::chrono::nanoseconds(1));
    when.it_value.tv_sec = static_cast<time_t>(at.count() / 1'000'000'000);
    when.it_value.tv_nsec = static_cast<long>(at.count() % 1'000'000'000);
    timerfd_settime(s.missed_timer, 0, &when, nullptr);
#endif
}

// Under mutex: the tone numbered number has begun or is over.
void tone_begun(Shared& s, std::uint64_t number) {
    s.begun = std::max(s.begun, number);
}

bool stopping(Shared& s) {
    std::lock_guard lock(s.mutex);
    return s.stop || s.quit;
}

bool open_device(Shared& s) {
    InCall call(s);
    if (!s.device) s.device = s.make_device();
    s.open = s.device && s.device->open();
    return s.open;
}

// Writes the tone as the device takes it, then lets it play out; false when the device
// failed or stalled.
bool play_wave(Shared& s, const Tone& tone, std::uint64_t number) {
    const int rate = s.device->rate();
    SquareWave wave(tone.frequency, rate, frames_for(tone.duration, rate));
    std::array<std::int16_t, chunk_frames> chunk{};
    std::span<const std::int16_t> pending;
    bool stopped = false;
    bool begun = false;  // the device has taken the first samples
    auto progress = Clock::now();
    for (;;) {
        if (!stopped && stopping(s)) {
            wave.stop();
            stopped = true;
        }
        if (pending.empty()) {
            const std::size_t n = wave.fill(chunk);
            if (n == 0) break;
            pending = std::span<const std::int16_t>(chunk.data(), n);
        }
        long taken;
        {
            InCall call(s);
            taken = s.device->write(pending);
        }
        if (taken < 0) return false;
        if (taken > 0) {
            if (!begun) {
                std::lock_guard lock(s.mutex);
                tone_begun(s, number);
                begun = true;
            }
            pending = pending.subspan(static_cast<std::size_t>(taken));
            progress = Clock::now();
            continue;
        }
        if (Clock::now() - progress > s.times.stall_after) return false;
        InCall call(s);
        if (!s.device->wait_for_room(room_wait)) return false;
    }
    {
        InCall call(s);
        s.device->drain();
    }
    for (const auto began = Clock::now();;) {
        {
            InCall call(s);
            if (!s.device->draining()) return true;
        }
        if (Clock::now() - began > s.times.stall_after) return false;
        std::this_thread::sleep_for(drain_poll);
    }
}

void miss(Shared& s, const Tone& tone, std::uint64_t number) {
    std::lock_guard lock(s.mutex);
    s.missing = true;
    if (s.begun >= number) return;  // already told as late
    tone_begun(s, number);
    s.missed = tone;
    arm_missed_timer(s, {});
}

void play(Shared& s, const Tone& tone, std::uint64_t number) {
    if (!s.open && !open_device(s)) return miss(s, tone, number);
    if (play_wave(s, tone, number)) {
        s.failures = 0;
        return;
    }
    if (++s.failures >= failures_before_missing) {
        std::lock_guard lock(s.mutex);
        s.missing = true;
    }
    InCall call(s);
    s.device->close();
    s.open = false;
}

void run(Shared& s) {
    for (;;) {
        Tone tone{};
        std::uint64_t number = 0;
        {
            std::unique_lock lock(s.mutex);
            s.changed.wait(lock, [&] { return s.next || s.quit; });
            if (!s.next) break;
            tone = *s.next;
            number = s.taken = s.handed;
            s.next.reset();
            s.stop = false;
        }
        play(s, tone, number);
        std::lock_guard lock(s.mutex);
        tone_begun(s, number);
    }
    if (s.open) {
        InCall call(s);
        s.device->close();
    }
    std::lock_guard lock(s.mutex);
    s.finished = true;
    s.changed.notify_all();
}

// The worker takes no asynchronous signal, nor do the threads a sound library starts from
// it: the program's own thread handles them all, as if it were alone. False when no thread
// can be started (a limit on processes or on memory).
bool launch(const std::shared_ptr<Shared>& shared) {
    sigset_t blocked, old;
    sigfillset(&blocked);
    for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS})
        sigdelset(&blocked, fault);
    pthread_sigmask(SIG_BLOCK, &blocked, &old);
    bool started = true;
    try {
        shared->worker = std::thread([shared] { run(*shared); });
    } catch (const std::system_error&) {
        started = false;
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return started;
}

}  // namespace

TonePlayer::TonePlayer(DeviceMaker make_device, TonePlayerTimes times)
    : shared_(std::make_shared<Shared>()) {
    shared_->make_device = std::move(make_device);
    shared_->times = times;
    shared_->missed_timer = make_missed_timer();
}

TonePlayer::~TonePlayer() {
    Shared& s = *shared_;
    std::unique_lock lock(s.mutex);
    s.quit = true;
    s.next.reset();
    s.changed.notify_all();
    if (!s.worker.joinable()) return;
    const bool ended = s.changed.wait_for(lock, s.times.exit_wait, [&] { return s.finished; });
    lock.unlock();
    if (ended)
        s.worker.join();
    else
        s.worker.detach();  // caught in the device: it ends with the process
}

bool TonePlayer::start(const Tone& tone) {
    Shared& s = *shared_;
    if (hangs_for(s, s.times.stuck_after)) return false;
    {
        std::lock_guard lock(s.mutex);
        if (s.missing) return false;
        if (!s.worker.joinable() && !launch(shared_)) {
            s.missing = true;
            return false;
        }
        // One look for however many tones come before it: one bell for a burst of them.
        if (s.begun == s.handed) arm_missed_timer(s, s.times.start_within);
        s.next = tone;
        s.awaited = tone;
        ++s.handed;
    }
    s.changed.notify_all();
    return true;
}

void TonePlayer::stop() {
    Shared& s = *shared_;
    {
        std::lock_guard lock(s.mutex);
        s.next.reset();
        s.stop = true;
    }
    s.changed.notify_all();
}

int TonePlayer::missed_fd() const {
    return shared_->missed_timer;
}

std::optional<Tone> TonePlayer::take_missed() {
    Shared& s = *shared_;
    std::uint64_t expirations = 0;
    [[maybe_unused]] const ssize_t n = read(s.missed_timer, &expirations, sizeof expirations);
    std::lock_guard lock(s.mutex);
    if (s.missed) return std::exchange(s.missed, std::nullopt);
    if (s.begun == s.handed) return std::nullopt;
    // A tone is awaited. Caught behind a device call that hangs, it is dropped and told as
    // missed; behind a tone still playing it is looked at again later; stopped before the
    // worker took it, it is no longer awaited.
    if (hangs_for(s, s.times.start_within)) {
        tone_begun(s, s.handed);
        s.next.reset();
        s.stop = true;
        s.changed.notify_all();
        return s.awaited;
    }
    if (s.next || s.taken == s.handed)
        arm_missed_timer(s, s.times.start_within);
    else
        tone_begun(s, s.handed);
    return std::nullopt;
}

}  // namespace orbical
