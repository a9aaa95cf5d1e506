#include "terminal/typeahead.h"

#include <algorithm>
#include <utility>

namespace orbical {

void Typeahead::take_in(const InputSource& read, Clock::time_point now) {
    // Hardly more bytes than keys have room, a key being one byte at least: the rest stays in
    // the terminal's buffer.
    while (wants_input() && read_held(read, now, std::max(keys_.room(), least_read)).size > 0)
        decode_held();
    // Everything that came has found room: a burst of dropped keys, if any, is over.
    if (wants_input()) dropping_ = false;
}

std::optional<Typeahead::Clock::time_point> Typeahead::pause_deadline() const {
    if (!decoder_.pending() || !wants_input()) return std::nullopt;
    const Clock::time_point deadline = last_byte_ + escape_timeout;
    if (replies_due_until_ && !decoder_.replies().complete)
        return std::max(deadline, *replies_due_until_);
    return deadline;
}

void Typeahead::note_time(Clock::time_point now) {
    if (const auto deadline = pause_deadline(); deadline && now >= *deadline)
        decoder_.timeout(keys_);
}

std::optional<Key> Typeahead::take() {
    const std::optional<Key> key = keys_.take();
    decode_held();
    return key;
}

bool Typeahead::refuse(const InputSource& read, Clock::time_point now) {
    take_in(read, now);
    if (keys_.has_room()) return false;  // every key that waits is in the buffer
    if (held_size_ == 0 && read_held(read, now).size == 0) return false;
    drop_waiting(read, now);
    const bool starts_burst = !dropping_;
    dropping_ = true;
    return starts_burst;
}

void Typeahead::drop_waiting(const InputSource& read, Clock::time_point now) {
    do discard_held();
    while (read_held(read, now).size > 0);
    // A pause after the last of them ends a sequence of theirs: dropped too.
    if (std::exchange(pause_after_held_, false) && decoder_.pending()) {
        KeyQueue dropped;
        decoder_.timeout(dropped);
    }
}

InputRead Typeahead::read_held(const InputSource& read, Clock::time_point now, std::size_t most) {
    const InputRead got = read(std::span(held_).first(std::min(most, held_.size())));
    if (got.size == 0) return got;
    held_first_ = 0;
    held_size_ = got.size;
    pause_after_held_ = got.pause_follows;
    last_byte_ = now;
    return got;
}

void Typeahead::decode_held() {
    const std::size_t used = decoder_.feed({held_.data() + held_first_, held_size_}, keys_);
    held_first_ += used;
    held_size_ -= used;
    if (held_size_ == 0 && pause_after_held_ && keys_.has_room()) {
        pause_after_held_ = false;
        if (decoder_.pending()) decoder_.timeout(keys_);
    }
}

void Typeahead::discard_held() {
    while (held_size_ > 0) {
        KeyQueue dropped;
        const std::size_t used = decoder_.feed({held_.data() + held_first_, held_size_}, dropped);
        held_first_ += used;
        held_size_ -= used;
    }
}

}  // namespace orbical
