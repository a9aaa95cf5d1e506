// The key decoder on arbitrary terminal bytes. Besides not crashing, the keys it gives must
// be PC keys and must not depend on how the bytes were split between reads. A timeout must
// reset the sequence held, and only that: what the terminal has said of itself (the kitty
// keyboard protocol on, its cursor style) outlives it. The keys are taken out after every read
// of at most 7 bytes (a byte gives at most two keys), so that the queue's bound drops none.
#include <cstdint>
#include <string_view>
#include <vector>

#include "support/invariants.h"
#include "terminal/key_decoder.h"

using namespace orbical;
using orbical::fuzz::require;

namespace {

constexpr std::size_t longest_read = 7;

void take_keys(KeyQueue& queue, std::vector<Key>& keys) {
    while (const auto key = queue.take()) {
        require(key->exists(), "a key that is neither a code nor an extended key's scan code");
        keys.push_back(*key);
    }
}

// The keys of the bytes read step bytes at a time.
std::vector<Key> decode(KeyDecoder& decoder, std::string_view bytes, std::size_t step) {
    KeyQueue queue;
    std::vector<Key> keys;
    for (std::size_t at = 0; at < bytes.size(); at += step) {
        // A feed stops after the end marker of a bracketed paste; the rest is fed again.
        for (std::string_view read = bytes.substr(at, step); !read.empty();) {
            const std::size_t used = decoder.feed(read, queue);
            require(used == read.size() || (used > 0 && decoder.ended_paste()),
                    "bytes left over with room for their keys");
            read.remove_prefix(used);
        }
        take_keys(queue, keys);
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte says where the reads are cut; the rest is what the terminal sent.
    const std::size_t step = 1 + data[0] % (longest_read - 1);
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    KeyDecoder whole;
    const std::vector<Key> whole_keys = decode(whole, bytes, longest_read);
    KeyDecoder cut;
    require(decode(cut, bytes, step) == whole_keys,
            "the keys depend on how the bytes were split between reads");
    require(cut.pending() == whole.pending(), "the held state depends on the split");

    const TerminalReplies told = whole.replies();
    KeyQueue queue;
    whole.timeout(queue);
    require(!whole.pending(), "a timeout leaves a sequence held");
    require(queue.size() <= 1, "a timeout gives more than one key");
    std::vector<Key> timed_out;
    take_keys(queue, timed_out);
    require(whole.replies().kitty_keys == told.kitty_keys &&
                whole.replies().cursor_style == told.cursor_style &&
                whole.replies().complete == told.complete,
            "a timeout forgets what the terminal said");

    // After a timeout the decoder reads new bytes as a new one does that has been told the
    // same: only the kitty protocol changes what bytes mean.
    KeyDecoder fresh;
    if (told.kitty_keys) {
        decode(fresh, "\x1b[?1u", longest_read);
    }
    require(decode(whole, bytes, longest_read) == decode(fresh, bytes, longest_read),
            "a timeout leaves more than what the terminal said behind");
    return 0;
}
