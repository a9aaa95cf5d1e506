#include "audio/tone_player.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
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
    // When the device call under way began, in clock ticks; 0 between calls.
    std::atomic<Clock::rep> call_began{0};
    int missed_read = -1;
    int missed_write = -1;

    // The worker's alone.
    std::unique_ptr<PcmDevice> device;
    bool open = false;
    int failures = 0;

    ~Shared() {
        close(missed_read);
        close(missed_write);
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

bool stuck(const Shared& s) {
    const Clock::rep began = s.call_began;
    return began != 0 &&
           Clock::now() - Clock::time_point(Clock::duration(began)) > s.times.stuck_after;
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
bool play_wave(Shared& s, const Tone& tone) {
    const int rate = s.device->rate();
    SquareWave wave(tone.frequency, rate, frames_for(tone.duration, rate));
    std::array<std::int16_t, chunk_frames> chunk{};
    std::span<const std::int16_t> pending;
    bool stopped = false;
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

void miss(Shared& s, const Tone& tone) {
    {
        std::lock_guard lock(s.mutex);
        s.missing = true;
        s.missed = tone;
    }
    const char byte = 'm';
    [[maybe_unused]] const ssize_t n = write(s.missed_write, &byte, 1);
}

void play(Shared& s, const Tone& tone) {
    if (!s.open && !open_device(s)) return miss(s, tone);
    if (play_wave(s, tone)) {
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
        {
            std::unique_lock lock(s.mutex);
            s.changed.wait(lock, [&] { return s.next || s.quit; });
            if (!s.next) break;
            tone = *s.next;
            s.next.reset();
            s.stop = false;
        }
        play(s, tone);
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
// it: the program's own thread handles them all, as if it were alone.
void launch(const std::shared_ptr<Shared>& shared) {
    sigset_t blocked, old;
    sigfillset(&blocked);
    for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS})
        sigdelset(&blocked, fault);
    pthread_sigmask(SIG_BLOCK, &blocked, &old);
    shared->worker = std::thread([shared] { run(*shared); });
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

}  // namespace

TonePlayer::TonePlayer(DeviceMaker make_device, TonePlayerTimes times)
    : shared_(std::make_shared<Shared>()) {
    shared_->make_device = std::move(make_device);
    shared_->times = times;
    int fds[2];
    if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0) {
        shared_->missed_read = fds[0];
        shared_->missed_write = fds[1];
    }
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
    if (stuck(s)) return false;
    {
        std::lock_guard lock(s.mutex);
        if (s.missing) return false;
        s.next = tone;
        if (!s.worker.joinable()) launch(shared_);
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
    return shared_->missed_read;
}

std::optional<Tone> TonePlayer::take_missed() {
    Shared& s = *shared_;
    char buffer[16];
    while (read(s.missed_read, buffer, sizeof buffer) > 0) {
    }
    std::lock_guard lock(s.mutex);
    return std::exchange(s.missed, std::nullopt);
}

}  // namespace orbical
