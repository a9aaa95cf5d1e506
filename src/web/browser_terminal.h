// The terminal of the page: frames into xterm.js, its key bytes through the key decoder, tones
// through WebAudio, and waits that hand the browser back its event loop (ASYNCIFY).
#pragma once

#include <optional>

#include "console/key.h"
#include "console/terminal.h"
#include "terminal/renderer.h"
#include "terminal/typeahead.h"

namespace orbical {

class BrowserTerminal : public Terminal {
public:
    BrowserTerminal();

    void present(const Frame& frame) override;
    std::optional<Key> poll_key() override;
    void wait_for_key() override;
    void bell() override;
    void start_tone(int frequency, Clock::duration duration) override;
    void stop_tone() override;
    Clock::time_point now() override;
    void sleep_until(Clock::time_point when) override;

private:
    Renderer renderer_;
    Typeahead typeahead_;
};

}  // namespace orbical
