// A sound output taking mono 16-bit samples, never blocking for long: what the tone player
// writes to. The ALSA device is the real one; tests give their own.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>

namespace orbical {

class PcmDevice {
public:
    virtual ~PcmDevice() = default;

    // False when there is no device to open.
    virtual bool open() = 0;
    // Samples per second, once open.
    virtual int rate() const = 0;
    // Takes what the device has room for now: how many samples it took (0 when it is full),
    // or a negative number when it has failed.
    virtual long write(std::span<const std::int16_t> samples) = 0;
    // Waits until the device has room, at most timeout; false when it has failed.
    virtual bool wait_for_room(std::chrono::milliseconds timeout) = 0;
    // Lets what was written play out, without waiting; draining() holds until it has.
    virtual void drain() = 0;
    virtual bool draining() = 0;
    virtual void close() = 0;
};

}  // namespace orbical
