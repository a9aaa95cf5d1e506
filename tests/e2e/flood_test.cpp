// Floods of typed keys (a long paste, a held key) into the real program on a pseudo-terminal:
// memory stays flat, nothing spins afterwards, and the program answers the next key soon.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/pty_program.h"

namespace orbical::e2e {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Rows = std::vector<std::string>;

// The sanitizer's quarantine keeps freed memory on purpose; kept small, what is measured is
// the program's own.
PtyProgram::Options program_options() {
    return {.argv = {ORBICAL_BINARY},
            .environment = {"TERM=xterm-256color", "ASAN_OPTIONS=quarantine_size_mb=1"}};
}

bool shows(const Rows& rows, const std::string& text) {
    for (const auto& row : rows)
        if (row.find(text) != std::string::npos) return true;
    return false;
}

// Types each key and waits for the screen it leads to.
::testing::AssertionResult reach(PtyProgram& program,
                                 const std::vector<std::pair<std::string, std::string>>& steps) {
    for (const auto& [keys, text] : steps) {
        program.type(keys);
        if (!program.wait_for_text(text))
            return ::testing::AssertionFailure() << "no \"" << text << "\" after " << keys;
    }
    return ::testing::AssertionSuccess();
}

const std::vector<std::pair<std::string, std::string>> to_menu = {{"", "appuyer sur une touche"},
                                                                  {" ", "M E N U"}};
const std::vector<std::pair<std::string, std::string>> to_longitude = {
    {"", "appuyer sur une touche"},
    {" ", "M E N U"},
    {"c", "se déroule en deux temps"},
    {"V", "Situation Géographique"}};
const std::vector<std::pair<std::string, std::string>> to_satellite_prompt = {
    {"", "appuyer sur une touche"},     {" ", "M E N U"},
    {"c", "se déroule en deux temps"},  {"V", "Situation Géographique"},
    {"6\r\r48\r\r", "[F]in programme"}, {"V", "Votre choix :  ?"}};

// 16 MB pasted where the program refuses the keys (with a beep, or with a tone that the next
// one waits for), then the next key, typed again every 100 ms until it acts, as a person does
// who hears the bell (what comes sooner belongs to the burst that the bell told). In a full field
// each of the 15 keys kept sounds its tone of 1.2 ticks first: about a second.
TEST(Flood, PasteLeavesMemoryFlatAndTheNextKeyAnsweredSoon) {
    struct Case {
        const char* where;
        std::vector<std::pair<std::string, std::string>> steps;
        char pasted;
        std::string next_key;
        std::function<bool(const Rows&)> flooded;   // what the paste shows
        std::function<bool(const Rows&)> answered;  // what the next key shows
    };
    const std::vector<Case> cases = {
        {"at the menu", to_menu, 'x', "c", [](const Rows& rows) { return shows(rows, "M E N U"); },
         [](const Rows& rows) { return shows(rows, "se déroule en deux temps"); }},
        // The longitude's integer part takes four characters; Escape empties it again.
        {"in a full field", to_longitude, '1', "\x1b",
         [](const Rows& rows) { return rows[10].ends_with("- 1111,..  degrés"); },
         [](const Rows& rows) { return rows[10].ends_with("- ....,..  degrés"); }},
        // The line takes 255 characters; Escape erases it.
        {"at the satellite prompt", to_satellite_prompt, '1', "\x1b",
         [](const Rows& rows) { return shows(rows, "Votre choix :  ? 1111"); },
         [](const Rows& rows) { return shows(rows, "Votre choix :  ?") && !shows(rows, "1111"); }},
    };
    const std::string paste(16 << 20, '\0');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        PtyProgram program(program_options());
        ASSERT_TRUE(reach(program, c.steps)) << describe_status(program.wait_for_exit(0ms));
        const long memory_before = program.peak_memory_kb();

        const std::string text(paste.size(), c.pasted);
        const auto started = Clock::now();
        program.type(text);  // the harness's reader takes the output meanwhile
        const auto pasted = Clock::now();

        auto typed = Clock::time_point{};
        bool flooded = false;
        const bool answered = program.wait_until(
            [&](const Rows& rows) {
                flooded = flooded || c.flooded(rows);
                if (flooded && c.answered(rows)) return true;
                if (Clock::now() - typed >= 100ms) {
                    program.type(c.next_key);
                    typed = Clock::now();
                }
                return false;
            },
            3000ms);
        const auto answer =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - pasted);
        const long memory = program.peak_memory_kb();
        const auto cpu = program.cpu_time();
        std::this_thread::sleep_for(500ms);
        const auto cpu_later = program.cpu_time();
        std::printf(
            "flood %s: paste taken in %lld ms, next key answered in %lld ms, peak memory "
            "%ld kB (%ld kB before the paste)\n",
            c.where,
            static_cast<long long>(
                std::chrono::duration_cast<std::chrono::milliseconds>(pasted - started).count()),
            static_cast<long long>(answer.count()), memory, memory_before);

        EXPECT_TRUE(answered) << "the next key was not answered within 3 s";
        EXPECT_LT(answer, 1200ms);
        // The sanitized build starts larger; what the paste adds is what counts there.
        EXPECT_LT(memory - memory_before, 8 * 1024) << "peak memory grew by the paste";
        EXPECT_LT(cpu_later - cpu, 50ms) << "the program still works after the paste";
        EXPECT_FALSE(program.wait_for_exit(0ms)) << "the program ended";
    }
}

}  // namespace
}  // namespace orbical::e2e
