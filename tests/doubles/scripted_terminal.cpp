/*
 * Stands in for a terminal without touching a device: keys leave a queue from the front, and
 * sounds are added to a list, stamped with the virtual time. Starting a tone does not move the
 * clock; only sleep_until does.
 */
#include "doubles/scripted_terminal.h"

#include <chrono>
#include <cmath>

namespace orbical::test {

ScriptedTerminal::ScriptedTerminal(Keys keys) {
    add_keys(keys);
}

void ScriptedTerminal::add_keys(const Keys& keys) {
    keys_.insert(keys_.end(), keys.begin(), keys.end());
}

double ScriptedTerminal::seconds() const {
    return std::chrono::duration<double>(now_.time_since_epoch()).count();
}

int ScriptedTerminal::bells() const {
    int n = 0;
    for (const auto& s : sounds_) n += s.kind == SoundEvent::Kind::bell;
    return n;
}

// Turns seconds back into ticks, 18.2 to the second: 0.5 s gives 9.1. Rounding to a tenth removes
// the small error left by the clock's whole units.
std::vector<std::pair<int, double>> ScriptedTerminal::tones() const {
    std::vector<std::pair<int, double>> out;
    for (const auto& s : sounds_) {
        if (s.kind == SoundEvent::Kind::tone)
            out.emplace_back(s.frequency, std::round(s.seconds * 18.2 * 10.0) / 10.0);
    }
    return out;
}

void ScriptedTerminal::present(const Frame& frame) {
    last_ = frame;
}

std::optional<Key> ScriptedTerminal::poll_key() {
    if (keys_.empty()) return std::nullopt;
    const Key key = keys_.front();
    keys_.pop_front();
    return key;
}

// Returns at once while a key is queued and leaves it there for poll_key to take.
void ScriptedTerminal::wait_for_key() {
    if (keys_.empty()) throw KeysExhausted{};
}

void ScriptedTerminal::bell() {
    sounds_.push_back({SoundEvent::Kind::bell, 0, 0.0, seconds()});
}

void ScriptedTerminal::start_tone(int frequency, Clock::duration duration) {
    sounds_.push_back({SoundEvent::Kind::tone, frequency,
                       std::chrono::duration<double>(duration).count(), seconds()});
}

void ScriptedTerminal::stop_tone() {
    sounds_.push_back({SoundEvent::Kind::silence, 0, 0.0, seconds()});
}

void ScriptedTerminal::sleep_until(Clock::time_point when) {
    // A time already past leaves the clock as it is, so it never runs backwards.
    if (when > now_) now_ = when;
}

}  // namespace orbical::test
