#include "terminal/key_queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace orbical {
namespace {

std::vector<int> codes_taken(KeyQueue& queue) {
    std::vector<int> codes;
    while (const auto key = queue.take()) codes.push_back(key->code);
    return codes;
}

// Like the PC's keyboard buffer: room for 15 keys, kept in order. The byte that fills the last
// room may complete a second key, which is kept; nothing beyond.
TEST(KeyQueue, HasRoomForFifteenKeysAndKeepsOneMore) {
    KeyQueue queue;
    std::vector<int> kept;
    for (int code = 1; code <= 20; ++code) {
        EXPECT_EQ(queue.has_room(), code <= 15) << code;
        EXPECT_EQ(queue.push_back(char_key(code)), code <= 16) << code;
        if (code <= 16) kept.push_back(code);
    }
    EXPECT_EQ(codes_taken(queue), kept);
}

// Taking keys out makes room again, across the end of the ring.
TEST(KeyQueue, RoomComesBackAsKeysAreTaken) {
    KeyQueue queue;
    std::vector<int> expected;
    int next = 1;
    for (int round = 0; round < 3; ++round) {
        while (queue.has_room()) queue.push_back(char_key(next++));
        for (int i = 0; i < 10; ++i) {
            expected.push_back(queue.take()->code);
        }
    }
    for (const int code : codes_taken(queue)) expected.push_back(code);
    std::vector<int> all;
    for (int code = 1; code < next; ++code) all.push_back(code);
    EXPECT_EQ(expected, all);
}

}  // namespace
}  // namespace orbical
