#include "audio/alsa_device.h"

#include <dlfcn.h>

#include <cerrno>

namespace orbical {

namespace {

// The few entry points used, as libasound declares them; its headers are not needed.
struct snd_pcm_t;
using snd_pcm_sframes_t = long;
using snd_pcm_uframes_t = unsigned long;
using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
constexpr int stream_playback = 0;        // SND_PCM_STREAM_PLAYBACK
constexpr int open_nonblock = 1;          // SND_PCM_NONBLOCK
constexpr int format_s16_le = 2;          // SND_PCM_FORMAT_S16_LE
constexpr int access_rw_interleaved = 3;  // SND_PCM_ACCESS_RW_INTERLEAVED
constexpr int state_setup = 1;            // SND_PCM_STATE_SETUP
constexpr int state_draining = 5;         // SND_PCM_STATE_DRAINING

constexpr unsigned sample_rate = 48000;
// The device's buffer: how late a tone may start, and how long it may sound on after a stop.
constexpr unsigned latency_us = 50000;

struct Alsa {
    int (*pcm_open)(snd_pcm_t**, const char*, int, int);
    int (*pcm_set_params)(snd_pcm_t*, int, int, unsigned, unsigned, int, unsigned);
    snd_pcm_sframes_t (*pcm_writei)(snd_pcm_t*, const void*, snd_pcm_uframes_t);
    int (*pcm_recover)(snd_pcm_t*, int, int);
    int (*pcm_prepare)(snd_pcm_t*);
    int (*pcm_wait)(snd_pcm_t*, int);
    int (*pcm_drain)(snd_pcm_t*);
    int (*pcm_state)(snd_pcm_t*);
    int (*pcm_close)(snd_pcm_t*);
    int (*lib_error_set_handler)(ErrorHandler);
};

template <typename F>
bool resolve(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

// ALSA's messages would land on the screen: they are dropped.
void quiet(const char*, int, const char*, int, const char*, ...) {}

// Loaded once, the first time a device is opened, and never unloaded.
const Alsa* alsa() {
    static const Alsa* const loaded = []() -> const Alsa* {
        void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library) return nullptr;
        static Alsa a{};
        const bool all = resolve(library, "snd_pcm_open", a.pcm_open) &&
                         resolve(library, "snd_pcm_set_params", a.pcm_set_params) &&
                         resolve(library, "snd_pcm_writei", a.pcm_writei) &&
                         resolve(library, "snd_pcm_recover", a.pcm_recover) &&
                         resolve(library, "snd_pcm_prepare", a.pcm_prepare) &&
                         resolve(library, "snd_pcm_wait", a.pcm_wait) &&
                         resolve(library, "snd_pcm_drain", a.pcm_drain) &&
                         resolve(library, "snd_pcm_state", a.pcm_state) &&
                         resolve(library, "snd_pcm_close", a.pcm_close) &&
                         resolve(library, "snd_lib_error_set_handler", a.lib_error_set_handler);
        if (!all) return nullptr;
        a.lib_error_set_handler(quiet);
        return &a;
    }();
    return loaded;
}

// Non-blocking, so that a device that stops taking samples is seen, not waited for.
class AlsaDevice : public PcmDevice {
public:
    ~AlsaDevice() override { close(); }

    bool open() override {
        close();
        alsa_ = alsa();
        if (!alsa_ || alsa_->pcm_open(&pcm_, "default", stream_playback, open_nonblock) < 0) {
            pcm_ = nullptr;
            return false;
        }
        if (alsa_->pcm_set_params(pcm_, format_s16_le, access_rw_interleaved, 1, sample_rate, 1,
                                  latency_us) < 0) {
            close();
            return false;
        }
        return true;
    }

    int rate() const override { return static_cast<int>(sample_rate); }

    long write(std::span<const std::int16_t> samples) override {
        if (alsa_->pcm_state(pcm_) == state_setup && alsa_->pcm_prepare(pcm_) < 0) return -1;
        const snd_pcm_sframes_t n = alsa_->pcm_writei(pcm_, samples.data(), samples.size());
        if (n >= 0) return n;
        if (n == -EAGAIN) return 0;
        // An underrun or a suspend is recovered from; anything else is a failure.
        return alsa_->pcm_recover(pcm_, static_cast<int>(n), 1) < 0 ? -1 : 0;
    }

    bool wait_for_room(std::chrono::milliseconds timeout) override {
        const int r = alsa_->pcm_wait(pcm_, static_cast<int>(timeout.count()));
        return r >= 0 || alsa_->pcm_recover(pcm_, r, 1) >= 0;
    }

    void drain() override { alsa_->pcm_drain(pcm_); }

    bool draining() override { return alsa_->pcm_state(pcm_) == state_draining; }

    void close() override {
        if (pcm_) alsa_->pcm_close(pcm_);
        pcm_ = nullptr;
    }

private:
    const Alsa* alsa_ = nullptr;
    snd_pcm_t* pcm_ = nullptr;
};

}  // namespace

std::unique_ptr<PcmDevice> make_alsa_device() {
    return std::make_unique<AlsaDevice>();
}

}  // namespace orbical
