#include "app/quit_program.h"

#include <gtest/gtest.h>

#include "support/program_run.h"
#include "support/screen_text.h"

namespace orbical {
namespace {

using test::Outcome;
using test::ProgramRun;

// The terminal is left showing the closing screen: the last frame presented before the end
// is the closing screen itself, with nothing drawn after it.
TEST(QuitProgram, EndsOnTheClosingScreen) {
    ProgramRun run;
    ASSERT_EQ(run.run([](ProgramState& s) { quit_program(s); }), Outcome::ended);
    EXPECT_TRUE(test::screen_matches(run.terminal.last_presented(), "closing.txt"));
    EXPECT_EQ(run.terminal.last_presented(), run.frame());
}

}  // namespace
}  // namespace orbical
