// The answers to the questions the program puts to its terminal at the start, cut by a pause
// as a slow link cuts them: joined and read as answers, never as keys; and a lone Escape typed
// at any other time is not slowed by the wait for them.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/pty_program.h"
#include "support/screen_text.h"

namespace orbical::e2e {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

PtyProgram::Options program_options() {
    return {.argv = {ORBICAL_BINARY}, .environment = {"TERM=xterm-256color"}};
}

const std::string title = "appuyer sur une touche";
const std::string menu = "M E N U";

TEST(TerminalAnswers, AnAnswerCutByAPauseIsNoKey) {
    struct Case {
        const char* what;
        std::string first, rest;  // 60 ms between them
    };
    const std::vector<Case> cases = {
        {"the cursor style", "\x1bP1$r2", " q\x1b\\"},
        {"the device attributes", "\x1b[?6", "2;c"},
        {"the cursor style, cut after its Escape", "\x1b", "P1$r2 q\x1b\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PtyProgram program(program_options());
        ASSERT_TRUE(program.wait_for_text(title));
        program.type(c.first);
        std::this_thread::sleep_for(60ms);
        program.type(c.rest);
        std::this_thread::sleep_for(300ms);
        EXPECT_TRUE(test::any_row_has(program.rows(), title)) << "the answer was read as keys";
        EXPECT_FALSE(program.wait_for_exit(0ms)) << "the answer was read as keys";

        // The program goes on as before; at its end the cursor gets back the style told.
        program.type(" ");
        ASSERT_TRUE(program.wait_for_text(menu));
        program.type("q");
        ASSERT_TRUE(program.wait_for_exit());
        if (c.rest.ends_with("q\x1b\\")) {
            const std::string output = program.output();
            EXPECT_NE(output.find("\x1b[2 q", output.rfind("\x1b[<u")), std::string::npos)
                << "the cursor style told was not given back";
        }
    }
}

// Escape leaves the title screen, as any key does: it is read within the escape timeout
// (25 ms), however soon the answers came, or once the wait for them is over.
TEST(TerminalAnswers, ALoneEscapeIsNotSlowedAtOtherTimes) {
    struct Case {
        const char* what;
        std::string answer;
        std::chrono::milliseconds after_title;
    };
    const std::vector<Case> cases = {
        {"the answers come at once", "\x1bP1$r2 q\x1b\\\x1b[?62;c", 0ms},
        {"no answer, the wait is over", "", 1200ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PtyProgram program(program_options());
        ASSERT_TRUE(program.wait_for_text(title));
        program.type(c.answer);
        std::this_thread::sleep_for(c.after_title);
        const auto typed = Clock::now();
        program.type("\x1b");
        ASSERT_TRUE(program.wait_for_text(menu));
        const auto answered =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - typed);
        EXPECT_LT(answered, 300ms);
    }
}

}  // namespace
}  // namespace orbical::e2e
