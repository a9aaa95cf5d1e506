#include "terminal/terminal_mode.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace orbical {
namespace {

// Takes the terminal over with a single descriptor left free; 0 when it was refused with a
// message (written to standard error).
int take_over_with_one_descriptor_left() {
    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return 2;
    const int free_fd = dup(0);
    close(free_fd);
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit saved = limit;
    limit.rlim_cur = static_cast<rlim_t>(free_fd + 1);
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) return 3;
    try {
        TerminalMode mode(slave, slave, "", "");
    } catch (const std::runtime_error& error) {
        setrlimit(RLIMIT_NOFILE, &saved);  // the sanitizers' checks need descriptors
        std::fputs(error.what(), stderr);
        return 0;
    }
    return 1;
}

// Like every message the program gives, the refusal to start is in French.
TEST(TerminalMode, WithoutRoomForItsPipeRefusesInFrench) {
    EXPECT_EXIT(std::_Exit(take_over_with_one_descriptor_left()), ::testing::ExitedWithCode(0),
                "^impossible de créer le tube de réveil$");
}

}  // namespace
}  // namespace orbical
