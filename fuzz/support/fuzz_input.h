// Reading a fuzzer's bytes as the arguments of a call: small numbers, raw values, texts, keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/key.h"

namespace orbical::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : bytes_(reinterpret_cast<const char*>(data), size) {}

    bool empty() const { return bytes_.empty(); }
    // 0 once the bytes run out, so that every input is a valid call.
    std::uint8_t byte();
    // A number from low to high inclusive, from one byte.
    int in_range(int low, int high);
    // A value of any bit pattern, NaN and infinities included.
    double any_double();
    float any_float();
    // A text of at most max_length bytes, its length given by the first byte.
    std::string text(std::size_t max_length);
    // Everything not read yet.
    std::string_view rest();

private:
    template <typename Value>
    Value any();

    std::string_view bytes_;
};

// Key texts from bytes: 0 and the next byte give that extended key, any other byte the key
// of that code. Every key text the keyboard can give can be written this way.
std::vector<Key> keys_from_bytes(std::string_view bytes);

}  // namespace orbical::fuzz
