#include "console/key_decoder.h"

// Placeholder until the decoder lands: every byte is a key.
namespace orbical {

void KeyDecoder::feed(std::string_view bytes, std::deque<std::string>& keys) {
    for (const char c : bytes) keys.emplace_back(1, c);
}

void KeyDecoder::timeout(std::deque<std::string>&) { held_.clear(); }

}  // namespace orbical
