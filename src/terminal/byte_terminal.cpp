#include "terminal/byte_terminal.h"

#include <algorithm>
#include <array>
#include <utility>

namespace orbical {

ByteTerminal::ByteTerminal(TerminalStyle style, LocaleCharset charset)
    : style_(style), charset_(std::move(charset)), renderer_(style_, charset_.glyphs) {
    if (charset_.typed) typeahead_.read_single_byte(*charset_.typed);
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

Terminal::Clock::time_point ByteTerminal::now() noexcept {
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
    typeahead_.take_in([this](std::span<char> buffer) { return read_typed(buffer); }, now());
    replies_read(typeahead_.replies());
}

InputRead ByteTerminal::read_typed(std::span<char> buffer) {
    if (!charset_.input.converts()) return read_input(buffer);
    // A character of a multi-byte set takes at most half as many bytes again in UTF-8, and a
    // few bytes of a character cut by the last read may still wait: two thirds of the room,
    // less those, are read, so that the whole text fits (the room is the typeahead's least
    // read at the fewest).
    std::array<char, Typeahead::read_size> raw;
    const std::size_t room = std::min(raw.size(), buffer.size() * 2 / 3 - 4);
    const InputRead got = read_input(std::span<char>(raw.data(), room));
    const std::string_view text = charset_.input.to_utf8({raw.data(), got.size});
    std::copy(text.begin(), text.end(), buffer.begin());
    return {text.size(), got.pause_follows};
}

void ByteTerminal::refuse() {
    if (typeahead_.refuse([this](std::span<char> buffer) { return read_typed(buffer); }, now()))
        ring_bell();
    replies_read(typeahead_.replies());
}

}  // namespace orbical
