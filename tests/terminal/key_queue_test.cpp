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

// Like the PC's keyboard buffer: 15 keys kept in order, the rest dropped and told once.
TEST(KeyQueue, KeepsFifteenKeysInOrderAndDropsTheRest) {
    KeyQueue queue;
    std::vector<int> kept;
    for (int code = 1; code <= 40; ++code) {
        EXPECT_EQ(queue.push_back(char_key(code)), code <= 15) << code;
        if (code <= 15) kept.push_back(code);
    }
    EXPECT_TRUE(queue.take_overflow());
    EXPECT_FALSE(queue.take_overflow());
    EXPECT_EQ(codes_taken(queue), kept);
}

// Taking keys out makes room again, across the end of the ring.
TEST(KeyQueue, RoomComesBackAsKeysAreTaken) {
    KeyQueue queue;
    std::vector<int> expected;
    int next = 1;
    for (int round = 0; round < 3; ++round) {
        while (queue.push_back(char_key(next))) ++next;
        for (int i = 0; i < 10; ++i) {
            expected.push_back(queue.take()->code);
        }
    }
    EXPECT_TRUE(queue.take_overflow());
    for (const int code : codes_taken(queue)) expected.push_back(code);
    std::vector<int> all;
    for (int code = 1; code < next; ++code) all.push_back(code);
    EXPECT_EQ(expected, all);
}

}  // namespace
}  // namespace orbical
