#include "web/browser_terminal.h"

#include <emscripten.h>

#include <chrono>
#include <string>

// The page's side of the terminal is the object `Module.page` that the glue hands over when it
// creates the module.

EM_JS(void, page_write, (const char* bytes, int length),
      { Module.page.write(HEAPU8.slice(bytes, bytes + length)); });
// Copies the next piece of key bytes into the buffer; its length, or 0 when none has come.
EM_JS(int, page_take_input, (char* buffer, int capacity),
      { return Module.page.takeInput(HEAPU8.subarray(buffer, buffer + capacity)); });
EM_ASYNC_JS(void, page_wait_for_input, (), { await Module.page.waitForInput(); });
EM_ASYNC_JS(void, page_sleep, (double milliseconds), { await Module.page.sleep(milliseconds); });
EM_JS(void, page_start_tone, (int frequency, double seconds),
      { Module.page.startTone(frequency, seconds); });
EM_JS(void, page_stop_tone, (), { Module.page.stopTone(); });
EM_JS(void, page_bell, (), { Module.page.bell(); });

namespace orbical {

Renderer page_renderer() {
    Renderer renderer(TerminalStyle{.truecolor = true});
    // xterm.js starts blank, 80 columns wide, with its cursor at the top left.
    renderer.screen_cleared();
    renderer.set_terminal_columns(screen_columns);
    return renderer;
}

BrowserTerminal::BrowserTerminal() : renderer_(page_renderer()) {}

void BrowserTerminal::present(const Frame& frame) {
    const std::string bytes = renderer_.render(frame);
    if (!bytes.empty()) page_write(bytes.data(), static_cast<int>(bytes.size()));
}

std::optional<Key> BrowserTerminal::poll_key() {
    take_input();
    return keys_.take();
}

void BrowserTerminal::wait_for_key() {
    for (take_input(); keys_.empty(); take_input()) page_wait_for_input();
}

void BrowserTerminal::bell() {
    page_bell();
}

void BrowserTerminal::start_tone(int frequency, Clock::duration duration) {
    page_start_tone(frequency, std::chrono::duration<double>(duration).count());
}

void BrowserTerminal::stop_tone() {
    page_stop_tone();
}

Terminal::Clock::time_point BrowserTerminal::now() {
    return Clock::now();
}

void BrowserTerminal::sleep_until(Clock::time_point when) {
    for (auto left = when - Clock::now(); left > Clock::duration::zero();
         left = when - Clock::now())
        page_sleep(std::chrono::duration<double, std::milli>(left).count());
}

void BrowserTerminal::take_input() {
    char buffer[4096];
    for (int n; (n = page_take_input(buffer, sizeof buffer)) > 0;) {
        decoder_.feed(std::string_view(buffer, static_cast<std::size_t>(n)), keys_);
        if (decoder_.pending()) decoder_.timeout(keys_);
    }
}

}  // namespace orbical
