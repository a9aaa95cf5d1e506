// The keys that have arrived and wait to be read, oldest first: the PC's keyboard buffer,
// which keeps 15 keys and drops those that come while it is full. Its memory is fixed, so a
// paste of any length costs nothing.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "console/key.h"

namespace orbical {

class KeyQueue {
public:
    static constexpr std::size_t capacity = 15;

    // Adds the key at the end; false, and the key dropped, when the queue is full.
    bool push_back(Key key) {
        if (size_ == capacity) {
            overflowed_ = true;
            return false;
        }
        keys_[(first_ + size_++) % capacity] = key;
        return true;
    }
    // The oldest key, taken out; nothing when none waits.
    std::optional<Key> take() {
        if (empty()) return std::nullopt;
        const Key key = keys_[first_];
        first_ = (first_ + 1) % capacity;
        --size_;
        return key;
    }
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    // True when a key was dropped since the last call.
    bool take_overflow() {
        const bool overflowed = overflowed_;
        overflowed_ = false;
        return overflowed;
    }

private:
    std::array<Key, capacity> keys_{};
    std::size_t first_ = 0;
    std::size_t size_ = 0;
    bool overflowed_ = false;
};

}  // namespace orbical
