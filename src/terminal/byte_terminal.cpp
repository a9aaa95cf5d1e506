#include "terminal/byte_terminal.h"

#include <utility>

namespace orbical {

ByteTerminal::ByteTerminal(TerminalStyle style, LocaleCharset charset)
    : style_(style), charset_(std::move(charset)), renderer_(style_, charset_.glyphs) {
    if (!charset_.utf8) typeahead_.read_single_byte(charset_.typed);
}

void ByteTerminal::present(const Frame& frame) {
    send(renderer_.render(frame));
}

std::optional<Key> ByteTerminal::poll_key() {
    service(now());
    if (!keys_usable()) return std::nullopt;
    return typeahead_.take();
}

void ByteTerminal::wait_for_key() {
    while (typeahead_.empty() || !keys_usable()) service(std::nullopt);
}

void ByteTerminal::bell() {
    refuse();
    ring_bell();
}

void ByteTerminal::start_tone(int frequency, Clock::duration duration) {
    refuse();
    sound_tone(frequency, duration);
}

Terminal::Clock::time_point ByteTerminal::now() {
    return Clock::now();
}

void ByteTerminal::sleep_until(Clock::time_point when) {
    while (now() < when) service(when);
}

void ByteTerminal::service(std::optional<Clock::time_point> until) {
    if (const auto pause = typeahead_.pause_deadline(); pause && (!until || *pause < *until))
        until = pause;
    wait_for_input(until, typeahead_.wants_input());
    take_in();
    typeahead_.note_time(now());
}

void ByteTerminal::take_in() {
    typeahead_.take_in([this](std::span<char> buffer) { return read_input(buffer); }, now());
    replies_read(typeahead_.replies());
}

void ByteTerminal::refuse() {
    if (typeahead_.refuse([this](std::span<char> buffer) { return read_input(buffer); }, now()))
        ring_bell();
    replies_read(typeahead_.replies());
}

}  // namespace orbical
