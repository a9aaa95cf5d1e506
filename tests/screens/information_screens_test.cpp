// The screens that only inform: each drawn as its golden file, with its cursor, and ended
// silently by any key, or by none.
#include <gtest/gtest.h>

#include <vector>

#include "console/key.h"
#include "screens/banner.h"
#include "screens/closing_screen.h"
#include "screens/explanations_screen.h"
#include "screens/notice_screen.h"
#include "screens/satellite_list_screen.h"
#include "screens/title_screen.h"
#include "support/case_name.h"
#include "support/information_screen.h"

namespace orbical {
namespace {

using test::InformationScreen;

const std::vector<InformationScreen> screens = {
    {.name = "title",
     .show = show_title_screen,
     .golden = "title.txt",
     .drawn = {.visible = false},
     .any_keys = {char_key('a'), keys::enter, keys::escape, char_key(' '), keys::left, keys::f1,
                  extended_key(scan::page_down)},
     .after_key = {.visible = false}},
    // The last row ends at row 24 without scrolling the screen up.
    {.name = "explanations",
     .show = show_explanations,
     .golden = "explanations.txt",
     .drawn = {.visible = false},
     .writes_next = {{24, 1}},
     .any_keys = {char_key('q'), keys::left, extended_key(scan::f1 + 9)},
     .after_key = {.visible = false}},
    {.name = "notice",
     .show = show_notice,
     .golden = "notice.txt",
     .drawn = {.visible = false},
     .any_keys = {char_key('x'), extended_key(scan::down)},
     .after_key = {.visible = true, .full_block = true}},
    // The full block waits at the end of the credit box, which ended with a pending wrap.
    {.name = "closing",
     .show = [](ProgramState& s) { show_closing_screen(s.console); },
     .golden = "closing.txt",
     .drawn = {.visible = true, .at = {{12, 80}}, .full_block = true}},
    // Under the pointing head the list fills rows 7-22 and stops just after "Autre
    // satellite", where the satellite number prompt of the pointing sequence takes over.
    {.name = "satellite list under the pointing head",
     .show =
         [](ProgramState& s) {
             show_pointing_header(s.console);
             draw_satellite_list(s.console);
         },
     .golden = "satellite_list_pointing.txt",
     .drawn = {.visible = true, .full_block = true},
     .writes_next = {{22, 25}}},
};

class InformationScreens : public ::testing::TestWithParam<InformationScreen> {};

TEST_P(InformationScreens, ShowItsGoldenScreenAndEndWithoutABeep) {
    test::expect_information_screen(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, InformationScreens, ::testing::ValuesIn(screens),
                         test::by_case_name);

}  // namespace
}  // namespace orbical
