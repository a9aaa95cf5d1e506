#include "browser/browser_terminal.h"

#include <emscripten.h>

#include <chrono>
#include <span>
#include <string>

// The page's side of the terminal is the object `Module.page` that the glue hands over when it
// creates the module.

// The page sees the bytes in the module's memory, as they stand until the program goes on.
EM_JS(void, page_write, (const char* bytes, int length),
      { Module.page.write(HEAPU8.subarray(bytes, bytes + length)); });
// Copies the next piece of key bytes into the buffer, or as much of it as fits; its length, or
// 0 when none has come.
EM_JS(int, page_take_input, (char* buffer, int capacity),
      { return Module.page.takeInput(HEAPU8.subarray(buffer, buffer + capacity)); });
// Whether the rest of the piece last taken still waits.
EM_JS(bool, page_piece_goes_on, (), { return Module.page.pieceGoesOn(); });
// The page wakes the wait as it hands a key over, in the key's own event, rather than through a
// promise, whose turns would come only once the event is over.
EM_JS(void, page_wait_for_input, (),
      { Asyncify.handleSleep(function(wakeUp) { Module.page.waitForInput(wakeUp); }); });
EM_ASYNC_JS(void, page_sleep, (double milliseconds), { await Module.page.sleep(milliseconds); });
EM_JS(void, page_start_tone, (int frequency, double seconds),
      { Module.page.startTone(frequency, seconds); });
EM_JS(void, page_stop_tone, (), { Module.page.stopTone(); });
EM_JS(void, page_bell, (), { Module.page.bell(); });

namespace orbical {

// xterm.js shows the PC's colours exactly, and UTF-8.
BrowserTerminal::BrowserTerminal() : ByteTerminal(TerminalStyle{.truecolor = true}, {}) {
    // xterm.js starts blank, 80 columns wide, with its cursor at the top left.
    renderer().screen_cleared();
    renderer().set_terminal_columns(screen_columns);
}

void BrowserTerminal::stop_tone() {
    page_stop_tone();
}

void BrowserTerminal::send(std::string_view bytes) {
    if (!bytes.empty()) page_write(bytes.data(), static_cast<int>(bytes.size()));
}

InputRead BrowserTerminal::read_input(std::span<char> buffer) {
    const int n = page_take_input(buffer.data(), static_cast<int>(buffer.size()));
    if (n <= 0) return {};
    return {static_cast<std::size_t>(n), !page_piece_goes_on()};
}

// The page cannot wait for a key and for a time at once; a wait with a time ends then, and
// the keys that came meanwhile are read after it.
void BrowserTerminal::wait_for_input(std::optional<Clock::time_point> until, bool input_wanted) {
    if (!until) {
        if (input_wanted) page_wait_for_input();
        return;
    }
    const auto left = *until - now();
    if (left > Clock::duration::zero())
        page_sleep(std::chrono::duration<double, std::milli>(left).count());
}

void BrowserTerminal::ring_bell() {
    page_bell();
}

void BrowserTerminal::sound_tone(int frequency, Clock::duration duration) {
    page_start_tone(frequency, std::chrono::duration<double>(duration).count());
}

}  // namespace orbical
