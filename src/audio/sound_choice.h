// Where tones are heard: on the sound device of the machine the program runs on, or through
// the terminal (the Linux console's own tone, elsewhere the bell). Chosen by ORBICAL_SOUND.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbical {

enum class SoundMode {
    automatic,  // the device when the user sits at this machine, the terminal otherwise
    audio,      // the device wherever the program runs, while it opens
    bell,       // always the terminal
};

// The mode a value of ORBICAL_SOUND names ("auto", "audio", "bell"; unset or empty: auto),
// or nothing for any other value.
std::optional<SoundMode> sound_mode(std::string_view value);
// What the program says of such a value (without "orbical : " or line end).
// value: as it may be echoed (the caller makes control characters visible).
std::string sound_mode_error(std::string_view value);

// Whether tones go to the sound device. Over SSH the speakers of this machine are not the
// user's; the Linux console has its own tone generator.
bool uses_sound_device(SoundMode mode, bool over_ssh, bool linux_console);

// SSH_CONNECTION, SSH_CLIENT or SSH_TTY is set.
bool over_ssh();

}  // namespace orbical
