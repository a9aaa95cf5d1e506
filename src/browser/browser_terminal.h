// The terminal of the page: frames into xterm.js, its key bytes through the typeahead, tones
// through WebAudio, and waits that hand the browser back its event loop (ASYNCIFY).
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "terminal/byte_terminal.h"

namespace orbical {

class BrowserTerminal : public ByteTerminal {
public:
    BrowserTerminal();

    void stop_tone() override;

private:
    void send(std::string_view bytes) override;
    // Each piece of key bytes comes whole from one key press (or one reply), so a pause
    // follows its end: an Escape left pending there is the Escape key itself.
    InputRead read_input(std::span<char> buffer) override;
    void wait_for_input(std::optional<Clock::time_point> until, bool input_wanted) override;
    void ring_bell() override;
    void sound_tone(int frequency, Clock::duration duration) override;
};

}  // namespace orbical
