// ALSA's "default" playback device, through libasound.so.2 loaded when it is first opened:
// the program needs no sound library to start, and a machine without one keeps the bell.
#pragma once

#include <memory>

#include "audio/pcm_device.h"

namespace orbical {

std::unique_ptr<PcmDevice> make_alsa_device();

}  // namespace orbical
