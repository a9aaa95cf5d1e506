// The key decoder on arbitrary terminal bytes. Besides not crashing, the keys it gives must
// be PC keys, must not depend on how the bytes were split between reads, and a
// timeout must leave nothing held.
#include <cstdint>
#include <string_view>

#include "console/key_decoder.h"
#include "support/invariants.h"

using namespace orbical;
using orbical::fuzz::require;

namespace {

void check_keys(const KeyQueue& keys) {
    for (const Key key : keys)
        require(key.exists(), "a key that is neither a code nor an extended key's scan code");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte says where the reads are cut; the rest is what the terminal sent.
    const std::size_t step = 1 + data[0] % 16;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    KeyDecoder whole;
    KeyQueue whole_keys;
    whole.feed(bytes, whole_keys);
    check_keys(whole_keys);

    KeyDecoder cut;
    KeyQueue cut_keys;
    for (std::size_t at = 0; at < bytes.size(); at += step)
        cut.feed(bytes.substr(at, step), cut_keys);
    require(cut_keys == whole_keys, "the keys depend on how the bytes were split between reads");
    require(cut.pending() == whole.pending(), "the held state depends on the split");

    const std::size_t before = whole_keys.size();
    whole.timeout(whole_keys);
    require(!whole.pending(), "a timeout leaves a sequence held");
    require(whole_keys.size() - before <= 1, "a timeout gives more than one key");
    check_keys(whole_keys);

    // After a timeout the decoder reads new bytes as from the start.
    KeyDecoder fresh;
    KeyQueue fresh_keys, again_keys;
    fresh.feed(bytes, fresh_keys);
    whole.feed(bytes, again_keys);
    require(again_keys == fresh_keys, "a timeout leaves state behind");
    return 0;
}
