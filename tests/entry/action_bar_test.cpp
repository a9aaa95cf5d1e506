/*
 * Runs ask_action on scripted keys and checks the choice it returns, the cells and cursor it
 * leaves, and the sounds it makes. A script that runs out gives Outcome::waiting, which lets a
 * test look at the bar while it still waits; an accepted key gives Outcome::returned and shows
 * what the bar leaves behind. Console settings made on run.state before the call are what the bar
 * starts from, so the drawing tests first paint a background that tells written cells from
 * untouched ones.
 */
#include "entry/action_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "console/key.h"
#include "support/program_run.h"
#include "support/screen_text.h"

namespace orbical {
namespace {

using test::colours_are;
using test::Outcome;
using test::ProgramRun;
using test::screen_row;
using test::typed;

Action ask(ProgramRun& run) {
    Action choice{};
    EXPECT_EQ(run.run([&](ProgramState& s) { choice = ask_action(s); }), Outcome::returned);
    return choice;
}

TEST(ActionBar, EachAcceptedKeyGivesItsChoiceInEitherCase) {
    const struct {
        char key;
        Action choice;
    } cases[] = {
        {'C', Action::again}, {'c', Action::again}, {'V', Action::go_on},  {'v', Action::go_on},
        {'R', Action::back},  {'r', Action::back},  {'F', Action::finish}, {'f', Action::finish},
    };
    for (const auto& c : cases) {
        // A new run for each key starts the bell count at zero, so one key's beep cannot be
        // charged to another.
        ProgramRun run({char_key(c.key)});
        EXPECT_EQ(ask(run), c.choice) << c.key;
        EXPECT_EQ(run.terminal.bells(), 0);
    }
}

TEST(ActionBar, EveryOtherKeyBeepsOnceAndTheBarWaitsUnchanged) {
    // Some extended keys have a scan code equal to the character code of an accepted letter. They
    // would be taken for that letter if the bar compared codes without looking at the kind of key.
    const test::Keys refused = {
        keys::enter,
        keys::escape,
        char_key('5'),
        char_key(' '),
        char_key('x'),
        char_key('A'),
        extended_key(scan::left),
        extended_key(scan::f1),
        extended_key(scan::f1 + 8),          // F9: scan code 43h, the code of C
        extended_key(scan::insert),          // 52h, the code of R
        extended_key(scan::ctrl_page_down),  // 76h, the code of v
    };
    ProgramRun run(refused);
    ASSERT_EQ(run.run([](ProgramState& s) { ask_action(s); }), Outcome::waiting);
    // Eleven refused keys must give eleven bells. Tones are counted apart from bells and must stay
    // at none.
    EXPECT_EQ(run.terminal.bells(), static_cast<int>(refused.size()));
    EXPECT_EQ(run.terminal.tones().size(), 0u);
    EXPECT_EQ(screen_row(run.frame(), 23).substr(1, 12), "[C]orrection");
    EXPECT_EQ(run.frame().cursor.row, 23);
    EXPECT_EQ(run.frame().cursor.column, 75);
    EXPECT_FALSE(run.frame().cursor.visible);

    // The same run goes on with a fresh call of ask_action, which finds the new key and returns.
    run.terminal.add_keys(typed("r"));
    EXPECT_EQ(ask(run), Action::back);
}

TEST(ActionBar, DrawsRow23InGreenWithTheLightGreenMarker) {
    ProgramRun run;
    // Painting the screen 7 on 1 first makes every cell that the bar leaves alone recognisable
    // against its own 2 on 0.
    run.state.console.set_colour(7, 1);
    run.state.console.clear_screen();
    ASSERT_EQ(run.run([](ProgramState& s) { ask_action(s); }), Outcome::waiting);
    const Frame& f = run.frame();
    EXPECT_EQ(screen_row(f, 23),
              " [C]orrection  [V]alidation  [R]etour Menu Principal  [F]in programme     ◄◘►   ");
    const auto colours = [&](int column) {
        return std::to_string(f.at(23, column).foreground) + "/" +
               std::to_string(f.at(23, column).background);
    };
    // The ranges cover columns 1 to 80 without a gap. "[C]orrection" has 12 characters and so
    // fills columns 2 to 13, and the two columns after it keep the colours of the cleared screen.
    for (const auto& [first, last, expected] :
         std::vector<std::tuple<int, int, std::string>>{{1, 1, "7/1"},
                                                        {2, 13, "2/0"},
                                                        {14, 15, "7/1"},
                                                        {16, 27, "2/0"},
                                                        {28, 29, "7/1"},
                                                        {30, 52, "2/0"},
                                                        {53, 54, "7/1"},
                                                        {55, 69, "2/0"},
                                                        {70, 74, "7/1"},
                                                        {75, 77, "10/0"},
                                                        {78, 80, "7/1"}}) {
        for (int c = first; c <= last; ++c) EXPECT_EQ(colours(c), expected) << "column " << c;
    }
    EXPECT_TRUE(colours_are(f, 24, 24, 7, 1)) << "the bar's line ends write nothing on row 24";
}

TEST(ActionBar, ClearsRows23And24ButRow24Column80) {
    ProgramRun run(typed("V"));
    TextConsole& console = run.state.console;
    console.set_colour(7, 1);
    console.clear_screen();
    console.move_cursor(22, 1);
    // These 160 characters fill rows 22 and 23, and the 80 that follow fill row 24.
    console.write_text(std::string(80 * 2, 'x'));
    console.write_text(std::string(80, 'y'));
    console.set_colour(14, 1);
    console.move_cursor(24, 80);
    console.write_text("z");
    console.set_cursor_shape(false, {3, 9});

    EXPECT_EQ(ask(run), Action::go_on);
    // This must refer to the live frame, because the last checks read through it a character
    // written later.
    const Frame& f = run.frame();
    EXPECT_EQ(screen_row(f, 22), std::string(80, 'x')) << "row 22 is not the bar's";
    EXPECT_EQ(screen_row(f, 23), std::string(80, ' '));
    EXPECT_EQ(screen_row(f, 24), std::string(79, ' ') + "z");
    EXPECT_TRUE(colours_are(f, 23, 23, 2, 0));
    for (int c = 1; c <= 79; ++c) EXPECT_EQ(f.at(24, c).background, 0) << "column " << c;
    EXPECT_EQ(f.at(24, 80).foreground, 14);
    EXPECT_EQ(f.at(24, 80).background, 1);
    EXPECT_EQ(f.cursor.row, 24);
    EXPECT_EQ(f.cursor.column, 80);
    EXPECT_TRUE(f.cursor.visible);
    EXPECT_EQ(f.cursor.start_line, 3) << "the bar keeps the cursor's shape";
    EXPECT_EQ(f.cursor.stop_line, 9);
    EXPECT_EQ(console.cursor_column(), 80) << "no wrap is left pending";

    // The colours left current are green on black.
    console.move_cursor(25, 1);
    console.write_text("k");
    EXPECT_EQ(f.at(25, 1).foreground, 2);
    EXPECT_EQ(f.at(25, 1).background, 0);
}

}  // namespace
}  // namespace orbical
