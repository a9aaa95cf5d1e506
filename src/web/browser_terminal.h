// The terminal of the page: frames into xterm.js, its key bytes through the key decoder, tones
// through WebAudio, and waits that hand the browser back its event loop (ASYNCIFY).
#pragma once

#include <optional>

#include "console/key.h"
#include "console/terminal.h"
#include "terminal/key_decoder.h"
#include "terminal/key_queue.h"
#include "terminal/renderer.h"

namespace orbical {

// The renderer for the page's xterm.js, as it stands when the page opens.
Renderer page_renderer();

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
    // Decodes the key bytes the page has gathered. Each piece comes whole from one key press
    // (or one reply), so an Escape left pending at its end is the Escape key itself.
    void take_input();

    Renderer renderer_;
    KeyDecoder decoder_;
    KeyQueue keys_;
};

}  // namespace orbical
