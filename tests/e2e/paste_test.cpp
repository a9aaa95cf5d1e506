// Pastes, cut characters and late answers on the real program, as a hostile user or a slow
// link sends them: a paste is one burst, whatever the pieces a pseudo-terminal hands it over
// in; a character or an answer cut by a pause is kept whole; a key no PC key types is heard
// as refused; the end does not hang on a terminal whose output is stopped.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/pty_program.h"
#include "support/screen_text.h"

namespace orbical::e2e {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Result = ::testing::AssertionResult;

const char* const menu = "M E N U";
const char* const procedure = "se déroule en deux temps";

PtyProgram::Options program(const char* binary, const char* locale = "C.UTF-8") {
    return {.argv = {binary},
            .environment = {"TERM=xterm-256color", std::string("LC_ALL=") + locale}};
}

int bells_since(PtyProgram& program, std::size_t from) {
    const std::string output = program.output();
    return static_cast<int>(
        std::count(output.begin() + static_cast<long>(from), output.end(), '\a'));
}

Result to_menu(PtyProgram& program) {
    if (!program.wait_for_text("appuyer sur une touche"))
        return ::testing::AssertionFailure() << "no title screen";
    program.type(" ");
    if (!program.wait_for_text(menu)) return ::testing::AssertionFailure() << "no menu";
    return ::testing::AssertionSuccess();
}

// A paste at the menu of keys it refuses, with a key it acts on far inside. The first key
// refused drops the burst: its bell, the burst's one bell, then one for each of the 15 keys
// the keyboard buffer kept (all refused: the keys acted on lie further in). A key typed after
// the pause acts.
Result paste_at_menu(PtyProgram& program, const std::string& unit, int times) {
    if (Result reached = to_menu(program); !reached) return reached;
    const std::size_t from = program.output().size();
    std::string paste;
    for (int i = 0; i < times; ++i) paste += unit;
    // As a terminal hands a paste over: pieces of 4 KB, as its event loop writes them.
    for (std::size_t at = 0; at < paste.size(); at += 4096) {
        program.type(std::string_view(paste).substr(at, 4096));
        std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(300ms);
    if (const auto status = program.wait_for_exit(0ms))
        return ::testing::AssertionFailure()
               << "the paste ended the program: " << describe_status(status);
    if (program.wait_for_text(procedure, 0ms))
        return ::testing::AssertionFailure() << "a key inside the paste opened the procedure";
    const int bells = bells_since(program, from);
    if (bells != 1 + 1 + 15)
        return ::testing::AssertionFailure() << bells << " bells for one burst, not 17";
    program.type("c");
    if (!program.wait_for_text(procedure))
        return ::testing::AssertionFailure() << "the key after the paste did not act";
    return ::testing::AssertionSuccess();
}

// A bracketed paste handed over in pieces 100 ms apart (a slow link) is one burst to its end
// marker; the key right after the marker acts.
Result bracketed_paste_at_menu(PtyProgram& program) {
    if (Result reached = to_menu(program); !reached) return reached;
    const std::size_t from = program.output().size();
    const std::string x40(40, 'x');
    for (const std::string& piece : {"\x1b[200~" + x40, x40, x40 + "\x1b[201~c"}) {
        program.type(piece);
        std::this_thread::sleep_for(100ms);
    }
    if (!program.wait_for_text(procedure))
        return ::testing::AssertionFailure() << "the key after the paste did not act";
    const int bells = bells_since(program, from);
    if (bells != 1 + 1 + 15)
        return ::testing::AssertionFailure() << bells << " bells for one burst, not 17";
    return ::testing::AssertionSuccess();
}

// The probe shows each key it reads as "Touche <n> : <codes>". The pieces are typed 60 ms
// apart, after the second in which the answers to the take-over's questions were due.
Result typed_in_pieces(PtyProgram& program, const std::vector<std::string>& pieces,
                       const char* shown) {
    if (!program.wait_for_text("Sonde du terminal"))
        return ::testing::AssertionFailure() << "no probe";
    std::this_thread::sleep_for(1200ms);
    for (const std::string& piece : pieces) {
        program.type(piece);
        std::this_thread::sleep_for(60ms);
    }
    if (!program.wait_for_text(shown, 2000ms)) {
        const auto rows = program.rows();
        return ::testing::AssertionFailure() << "not \"" << shown << "\" but \"" << rows[19] << '"';
    }
    return ::testing::AssertionSuccess();
}

// A key no PC key types, where the screen refuses keys with the bell.
Result refused_at_menu(PtyProgram& program, const std::string& typed) {
    if (Result reached = to_menu(program); !reached) return reached;
    const std::size_t from = program.output().size();
    program.type(typed);
    std::this_thread::sleep_for(300ms);
    const int bells = bells_since(program, from);
    if (bells != 1) return ::testing::AssertionFailure() << bells << " bells, not one";
    return ::testing::AssertionSuccess();
}

// Output stopped by flow control as the program ends (it waits a moment for answers that did
// not come, then hands the terminal back): SIGTERM then ends it at once, the hand-back given
// up on.
Result end_with_output_stopped(PtyProgram& program) {
    if (Result reached = to_menu(program); !reached) return reached;
    program.type("q");
    if (!program.wait_until([](const auto& rows) { return !test::any_row_has(rows, menu); }))
        return ::testing::AssertionFailure() << "no closing screen";
    program.set_output_flow(false);
    std::this_thread::sleep_for(250ms);  // the wait for the answers is over
    const auto sent = Clock::now();
    kill(program.pid(), SIGTERM);
    const auto status = program.wait_for_exit(2000ms);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
    program.set_output_flow(true);
    if (!status) return ::testing::AssertionFailure() << "still running 2 s after SIGTERM";
    if (took > 200ms)
        return ::testing::AssertionFailure() << "ended " << took.count() << " ms after SIGTERM";
    if ((program.terminal_mode().c_lflag & ICANON) == 0)
        return ::testing::AssertionFailure() << "the terminal is left in raw mode";
    return ::testing::AssertionSuccess();
}

TEST(PastesCutsAndLateAnswers, EndToEnd) {
    struct Case {
        const char* what;
        PtyProgram::Options options;
        std::function<Result(PtyProgram&)> run;
    };
    const std::vector<Case> cases = {
        {"a 100 KB paste at the menu, a q every 50 bytes: no action, one burst's bells",
         program(ORBICAL_BINARY),
         [](PtyProgram& p) { return paste_at_menu(p, std::string(49, 'x') + "q", 2000); }},
        {"a C every 201 bytes of a paste: no screen opened", program(ORBICAL_BINARY),
         [](PtyProgram& p) { return paste_at_menu(p, std::string(200, 'x') + "C", 500); }},
        {"a bracketed paste with pauses: one burst", program(ORBICAL_BINARY),
         bracketed_paste_at_menu},
        {"é cut by 60 ms: the key arrives", program(ORBICAL_PROBE),
         [](PtyProgram& p) {
             return typed_in_pieces(p, {"\xC3", "\xA9"}, "Touche 1 : 130");
         }},
        {"₧ cut twice by 60 ms: the key arrives", program(ORBICAL_PROBE),
         [](PtyProgram& p) {
             return typed_in_pieces(p, {"\xE2", "\x82", "\xA7"}, "Touche 1 : 158");
         }},
        {"a lead byte whose rest never comes: a refused key, then the next", program(ORBICAL_PROBE),
         [](PtyProgram& p) {
             if (Result r = typed_in_pieces(p, {"\xC3"}, "Touche 1 : 0 255"); !r) return r;
             return typed_in_pieces(p, {"z"}, "Touche 2 : 122");
         }},
        {"a late device attributes answer cut by 60 ms: no key", program(ORBICAL_PROBE),
         [](PtyProgram& p) {
             return typed_in_pieces(p, {"\x1b[?62", ";c", "z"}, "Touche 1 : 122");
         }},
        {"a late cursor style answer cut by 60 ms: no key", program(ORBICAL_PROBE),
         [](PtyProgram& p) {
             return typed_in_pieces(p, {"\x1bP1$r2", " q\x1b\\", "z"}, "Touche 1 : 122");
         }},
        {"€ at the menu: a bell", program(ORBICAL_BINARY),
         [](PtyProgram& p) { return refused_at_menu(p, "€"); }},
        {"中 at the menu: a bell", program(ORBICAL_BINARY),
         [](PtyProgram& p) { return refused_at_menu(p, "中"); }},
        {"the end with flow control off: SIGTERM ends it within 0.2 s", program(ORBICAL_BINARY),
         end_with_output_stopped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PtyProgram running(c.options);
        EXPECT_TRUE(c.run(running));
    }
}

}  // namespace
}  // namespace orbical::e2e
