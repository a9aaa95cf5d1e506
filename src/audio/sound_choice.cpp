/*
 * Parses the sound setting and decides from the mode and the kind of session whether the device is
 * used; only over_ssh reads the environment.
 */
#include "audio/sound_choice.h"

#include <cstdlib>

namespace orbical {

std::optional<SoundMode> sound_mode(std::string_view value) {
    // Matching is exact, case included: "Audio" gives nullopt.
    if (value.empty() || value == "auto") return SoundMode::automatic;
    if (value == "audio") return SoundMode::audio;
    if (value == "bell") return SoundMode::bell;
    return std::nullopt;
}

std::string sound_mode_error(std::string_view value) {
    return "ORBICAL_SOUND doit valoir auto, audio ou bell (et non « " + std::string(value) + " »).";
}

bool uses_sound_device(SoundMode mode, bool over_ssh, bool linux_console) {
    switch (mode) {
        case SoundMode::automatic:
            return !over_ssh && !linux_console;
        case SoundMode::audio:
            return true;
        case SoundMode::bell:
            return false;
    }
    // Reached only if mode holds no named enumerator; the terminal is then the fallback.
    return false;
}

bool over_ssh() {
    // One variable is enough, even set to an empty value.
    for (const char* name : {"SSH_CONNECTION", "SSH_CLIENT", "SSH_TTY"})
        if (std::getenv(name) != nullptr) return true;
    return false;
}

}  // namespace orbical
