/*
 * Bytes from the terminal go into held_, then through the decoder into keys_, or into a throwaway
 * queue while a burst is dropped. Bytes that find no room stay in held_ until a key is taken, and
 * a new read waits until they are used up, since it overwrites them. The time of the last byte, or
 * the source's word that a pause follows, decides when a cut sequence is taken as it stands and
 * when a burst ends.
 */
#include "terminal/typeahead.h"

#include <algorithm>
#include <utility>

namespace orbical {

void Typeahead::take_in(const InputSource& read, Clock::time_point now) {
    // Comes before any read, which would move last_byte_ to now and hide the pause that ended the
    // burst.
    end_burst_after_pause(now);
    drop_burst(read, now);
    if (dropping_) return;
    decode_held();  // what follows a dropped paste's end
    // Hardly more bytes than keys have room, a key being one byte at least: the rest stays in
    // the terminal's buffer.
    while (wants_input() && read_held(read, now, std::max(keys_.room(), least_read)).size > 0)
        decode_held();
}

std::optional<Typeahead::Clock::time_point> Typeahead::pause_deadline() const {
    if (!decoder_.pending() || !wants_input()) return std::nullopt;
    if (decoder_.holds_sent_bytes()) return last_byte_ + rest_wait;
    const Clock::time_point deadline = last_byte_ + escape_timeout;
    // With the last byte at 0 ms and answers due until 1000 ms, a lone Escape is held to 1000 ms,
    // not 25.
    if (replies_due_until_ && !decoder_.replies().complete)
        return std::max(deadline, *replies_due_until_);
    return deadline;
}

void Typeahead::note_time(Clock::time_point now) {
    // Comes while dropping_ still stands: were the burst ended first, the timed-out key would
    // reach the program.
    if (const auto deadline = pause_deadline(); deadline && now >= *deadline) {
        KeyQueue dropped;
        decoder_.timeout(dropping_ ? dropped : keys_);
    }
    end_burst_after_pause(now);
}

std::optional<Key> Typeahead::take() {
    const std::optional<Key> key = keys_.take();
    decode_held();
    return key;
}

bool Typeahead::refuse(const InputSource& read, Clock::time_point now) {
    take_in(read, now);
    if (dropping_ || keys_.has_room()) return false;  // every key that waits is in the buffer
    if (held_size_ == 0 && read_held(read, now).size == 0) return false;
    dropping_ = true;
    drop_burst(read, now);
    return true;
}

void Typeahead::drop_waiting(const InputSource& read, Clock::time_point now) {
    dropping_ = false;  // everything goes, to a paste's end and beyond
    do discard_held();
    while (read_held(read, now).size > 0);
    // An empty read leaves the flag alone, so it still speaks for the last bytes dropped.
    if (std::exchange(pause_after_held_, false) && decoder_.pending()) {
        KeyQueue dropped;
        decoder_.timeout(dropped);
    }
}

void Typeahead::end_burst_after_pause(Clock::time_point now) {
    const auto pause = decoder_.in_paste() ? rest_wait : burst_pause;
    if (dropping_ && now - last_byte_ >= pause) dropping_ = false;
}

void Typeahead::drop_burst(const InputSource& read, Clock::time_point now) {
    while (dropping_ && (held_size_ > 0 || read_held(read, now).size > 0)) {
        discard_held();
        // A pause after the last of them (the page tells it) ends the burst.
        if (held_size_ == 0 && pause_after_held_) {
            // Called before dropping_ is cleared, so that a sequence still pending goes with the
            // burst.
            pause_after_held();
            dropping_ = false;
        }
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
    while (held_size_ > 0 && keys_.has_room()) {
        const std::size_t used = decoder_.feed({held_.data() + held_first_, held_size_}, keys_);
        held_first_ += used;
        held_size_ -= used;
    }
    // While the keys are full the flag stays set, and take() applies it once there is room.
    if (held_size_ == 0 && keys_.has_room()) pause_after_held();
}

void Typeahead::discard_held() {
    while (held_size_ > 0) {
        KeyQueue dropped;
        const std::size_t used = decoder_.feed({held_.data() + held_first_, held_size_}, dropped);
        held_first_ += used;
        held_size_ -= used;
        if (dropping_ && decoder_.ended_paste()) {
            // Bytes after the paste's end stay held, for take_in to decode as ordinary keys.
            dropping_ = false;
            return;
        }
    }
}

void Typeahead::pause_after_held() {
    if (!pause_after_held_) return;
    pause_after_held_ = false;
    if (!decoder_.pending()) return;
    KeyQueue dropped;
    decoder_.timeout(dropping_ ? dropped : keys_);
}

}  // namespace orbical
