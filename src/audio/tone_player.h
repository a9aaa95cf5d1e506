// Tones on a sound device, played by a thread of their own so that the program's thread
// never waits for the device: it only hands over "play f for d" and "stop".
//
// The device is made and opened by that thread when the first tone comes (so the sound
// library is loaded only then), kept open between tones, and closed at the end. When it
// does not open, or the thread cannot be started (a process or memory limit), that tone is
// refused or reported missed and every later one is refused: the caller sounds them another
// way. A device that fails or stalls during a tone (no sample taken for stall_after) costs
// that tone; it is closed, and the next tone opens it again. A tone that has not begun within
// start_within while a device call hangs is reported missed and dropped, so that a refusal is
// never silent; a device call that has not returned after stuck_after makes start refuse
// tones until it does. The destructor stops a tone and waits for the thread at most
// exit_wait; a thread still caught in the device then is left to end with the process.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "audio/pcm_device.h"

namespace orbical {

struct Tone {
    int frequency;
    std::chrono::nanoseconds duration;
};

struct TonePlayerTimes {
    std::chrono::milliseconds start_within{100};
    std::chrono::milliseconds stall_after{500};
    std::chrono::milliseconds stuck_after{1000};
    std::chrono::milliseconds exit_wait{1000};
};

class TonePlayer {
public:
    using DeviceMaker = std::function<std::unique_ptr<PcmDevice>()>;

    explicit TonePlayer(DeviceMaker make_device, TonePlayerTimes times = {});
    ~TonePlayer();
    TonePlayer(const TonePlayer&) = delete;
    TonePlayer& operator=(const TonePlayer&) = delete;

    // Hands the tone over and returns at once; false when the device is missing or stuck,
    // or the thread cannot start. A tone still sounding is played to its end first.
    bool start(const Tone& tone);
    // Ends the sounding tone softly, and drops one not yet begun.
    void stop();
    // Readable when a handed-over tone may have been missed: the device did not open, or the
    // tone is late to begin.
    int missed_fd() const;
    // Empties missed_fd: the last tone missed since the last call, if any.
    std::optional<Tone> take_missed();

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace orbical
