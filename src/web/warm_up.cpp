/*
 * Runs the program against a terminal that feeds it a fixed list of keys and throws away what it
 * draws. The program polls keys off the front of the list, and its sleeps only move a private
 * clock, so no real time is spent waiting. The run ends by a ProgramEnd, which warm_up catches.
 */
#include "web/warm_up.h"

#include <array>

#include "app/run_program.h"
#include "console/text_console.h"
#include "state/program_state.h"
#include "web/browser_terminal.h"

namespace orbical {

namespace {

constexpr Key c(char character) {
    return char_key(static_cast<unsigned char>(character));
}

// The order matters: each key acts on the screen the keys before it led to, so a change here
// shifts the meaning of all that follow.
constexpr auto tour = std::to_array<Key>({
    c(' '),                                               // title
    c('E'), c(' '), c('L'), c(' '), c('A'), c(' '), c('Z'),  // the menu's items, a refusal
    c('C'), c('V'),                                       // procedure
    // location: typing, the editing keys, their refusals, Escape
    c('1'), c('2'), keys::left, keys::backspace, keys::del, extended_key(scan::end), keys::left,
    extended_key(scan::right), keys::home, keys::tab, keys::escape, keys::enter, c('5'),
    keys::enter, keys::shift_tab, keys::enter, keys::enter, c('4'), c('8'), keys::enter,
    keys::enter,
    c('V'),                                               // an unlisted satellite
    c('0'), keys::enter, c('1'), c(','), c('2'), keys::enter, c('1'), c('3'), keys::enter,
    c('-'), c('9'), c('0'), keys::enter, keys::enter, c('V'),
    c(' '),                                               // its results, then the worked example
    c('C'), c('V'), c('6'), keys::enter, keys::enter, keys::enter, keys::enter, c('V'), c('3'),
    keys::enter, c(' '),
    c('Q'),
});

}  // namespace

// Only a view of the keys is kept, so their array must outlive the terminal.
WarmUpTerminal::WarmUpTerminal(std::span<const Key> keys)
    : keys_(keys), renderer_(page_renderer()) {}

void WarmUpTerminal::present(const Frame& frame) {
    static_cast<void>(renderer_.render(frame));
}

std::optional<Key> WarmUpTerminal::poll_key() {
    if (keys_.empty()) return std::nullopt;
    const Key key = keys_.front();
    keys_ = keys_.subspan(1);
    return key;
}

void WarmUpTerminal::wait_for_key() {
    if (keys_.empty()) throw ProgramEnd{};
}

// The clock never goes back: at 500 ms, a sleep until 800 sets it to 800 at once, and one until
// 300 leaves it.
void WarmUpTerminal::sleep_until(Clock::time_point when) {
    if (when > now_) now_ = when;
}

std::span<const Key> warm_up_keys() {
    return tour;
}

void warm_up() {
    WarmUpTerminal terminal(warm_up_keys());
    ProgramState state(terminal);
    try {
        run_program(state);
    } catch (const ProgramEnd&) {
    }
}

}  // namespace orbical
