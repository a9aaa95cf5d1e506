#include "screens/satellite_list_page.h"

#include <gtest/gtest.h>

#include "console/key.h"
#include "support/information_screen.h"

namespace orbical {
namespace {

// Row 22 loses the choice-13 line and row 5 gets the page title; the cursor waits, visible,
// after the prompt.
TEST(SatelliteListPage, ShowsItsGoldenScreenAndEndsWithoutABeep) {
    test::expect_information_screen({.name = "satellite list page",
                                     .show = show_satellite_list_page,
                                     .golden = "satellite_list_page.txt",
                                     .drawn = {.visible = true, .at = {{23, 64}}},
                                     .any_keys = {keys::enter, extended_key(scan::page_up)},
                                     .after_key = {.visible = true, .full_block = true}});
}

}  // namespace
}  // namespace orbical
