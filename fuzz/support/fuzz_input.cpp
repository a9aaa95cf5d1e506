/*
 * Decodes the fuzzer's bytes by taking them from the front of one shrinking view, so the order of
 * the calls decides what each byte means.
 */
#include "support/fuzz_input.h"

#include <algorithm>
#include <cstring>

namespace orbical::fuzz {

std::uint8_t FuzzInput::byte() {
    if (bytes_.empty()) return 0;
    const auto b = static_cast<std::uint8_t>(bytes_.front());
    bytes_.remove_prefix(1);
    return b;
}

int FuzzInput::in_range(int low, int high) {
    // One byte gives at most 256 results, so high - low must stay within 0 to 255. Byte 200 for 1
    // to 80 gives 1 + 200 % 80 = 41.
    return low + byte() % (high - low + 1);
}

template <typename Value>
Value FuzzInput::any() {
    unsigned char raw[sizeof(Value)] = {};
    for (auto& b : raw) b = byte();
    Value value;
    std::memcpy(&value, raw, sizeof value);
    return value;
}

double FuzzInput::any_double() {
    return any<double>();
}
float FuzzInput::any_float() {
    return any<float>();
}

std::string FuzzInput::text(std::size_t max_length) {
    // A braced list is evaluated left to right, so the length byte is already gone when
    // bytes_.size() is read.
    const std::size_t length = std::min<std::size_t>({byte(), max_length, bytes_.size()});
    std::string out(bytes_.substr(0, length));
    bytes_.remove_prefix(length);
    return out;
}

std::string_view FuzzInput::rest() {
    const std::string_view out = bytes_;
    bytes_ = {};
    return out;
}

std::vector<Key> keys_from_bytes(std::string_view bytes) {
    std::vector<Key> keys;
    // A 0 as the last byte has no partner and gives no key.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\0')
            keys.push_back(char_key(static_cast<unsigned char>(bytes[i])));
        else if (i + 1 < bytes.size())
            keys.push_back(extended_key(static_cast<unsigned char>(bytes[++i])));
    }
    return keys;
}

}  // namespace orbical::fuzz
