#include "web/browser_terminal.h"

#include <emscripten.h>

#include <chrono>
#include <span>
#include <string>

// The page's side of the terminal is the object `Module.page` that the glue hands over when it
// creates the module.

EM_JS(void, page_write, (const char* bytes, int length),
      { Module.page.write(HEAPU8.slice(bytes, bytes + length)); });
// Copies the next piece of key bytes into the buffer, or as much of it as fits; its length, or
// 0 when none has come.
EM_JS(int, page_take_input, (char* buffer, int capacity),
      { return Module.page.takeInput(HEAPU8.subarray(buffer, buffer + capacity)); });
// Whether the rest of the piece last taken still waits.
EM_JS(bool, page_piece_goes_on, (), { return Module.page.pieceGoesOn(); });
EM_ASYNC_JS(void, page_wait_for_input, (), { await Module.page.waitForInput(); });
EM_ASYNC_JS(void, page_sleep, (double milliseconds), { await Module.page.sleep(milliseconds); });
EM_JS(void, page_start_tone, (int frequency, double seconds),
      { Module.page.startTone(frequency, seconds); });
EM_JS(void, page_stop_tone, (), { Module.page.stopTone(); });
EM_JS(void, page_bell, (), { Module.page.bell(); });

namespace orbical {

namespace {

// Each piece of key bytes comes whole from one key press (or one reply), so a pause follows
// its end: an Escape left pending there is the Escape key itself.
InputRead read_page(std::span<char> buffer) {
    const int n = page_take_input(buffer.data(), static_cast<int>(buffer.size()));
    if (n <= 0) return {};
    return {static_cast<std::size_t>(n), !page_piece_goes_on()};
}

}  // namespace

BrowserTerminal::BrowserTerminal() : renderer_(TerminalStyle{.truecolor = true}) {
    // xterm.js starts blank, 80 columns wide, with its cursor at the top left.
    renderer_.screen_cleared();
    renderer_.set_terminal_columns(screen_columns);
}

void BrowserTerminal::present(const Frame& frame) {
    const std::string bytes = renderer_.render(frame);
    if (!bytes.empty()) page_write(bytes.data(), static_cast<int>(bytes.size()));
}

std::optional<Key> BrowserTerminal::poll_key() {
    typeahead_.take_in(read_page, now());
    return typeahead_.take();
}

void BrowserTerminal::wait_for_key() {
    for (typeahead_.take_in(read_page, now()); typeahead_.empty();
         typeahead_.take_in(read_page, now()))
        page_wait_for_input();
}

// Before the bell or a tone: the keys waiting beyond the typeahead's are dropped, one bell
// telling a whole burst of them.
void BrowserTerminal::bell() {
    if (typeahead_.refuse(read_page, now())) page_bell();
    page_bell();
}

void BrowserTerminal::start_tone(int frequency, Clock::duration duration) {
    if (typeahead_.refuse(read_page, now())) page_bell();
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

}  // namespace orbical
