#include <gtest/gtest.h>

#include "support/tmux_session.h"

namespace orbical::e2e {
namespace {

TEST(Terminal, ProbeStarts) {
    TmuxSession session(ORBICAL_PROBE);
    EXPECT_TRUE(session.wait_for_text("Sonde du terminal"));
}

}  // namespace
}  // namespace orbical::e2e
