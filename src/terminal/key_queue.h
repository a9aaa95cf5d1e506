// The keys that have been read from the terminal and wait for the program, oldest first: the
// PC's keyboard buffer of 15 keys. The terminal is read only while the queue has room, so its
// memory is fixed and a burst of any length waits, whole, in the terminal's own buffer.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "console/key.h"

namespace orbical {

class KeyQueue {
public:
    static constexpr std::size_t capacity = 15;

    // How many keys more it takes; bytes are decoded into the queue only while there is room.
    std::size_t room() const { return size_ < capacity ? capacity - size_ : 0; }
    bool has_room() const { return room() > 0; }
    // Adds the key at the end. The byte decoded into the last room can complete two keys (an
    // Alt key cut short, then the key that cut it), so one key more than the capacity is
    // kept; false, and the key dropped, beyond that.
    bool push_back(Key key) {
        if (size_ == keys_.size()) return false;
        keys_[(first_ + size_++) % keys_.size()] = key;
        return true;
    }
    // The oldest key, taken out; nothing when none waits.
    std::optional<Key> take() {
        if (empty()) return std::nullopt;
        const Key key = keys_[first_];
        first_ = (first_ + 1) % keys_.size();
        --size_;
        return key;
    }
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }

private:
    std::array<Key, capacity + 1> keys_{};
    std::size_t first_ = 0;
    std::size_t size_ = 0;
};

}  // namespace orbical
