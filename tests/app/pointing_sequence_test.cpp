// Menu item C through the whole program: procedure, site, satellite, results, main menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/key.h"
#include "support/program_run.h"
#include "support/screen_text.h"
#include "whole_program.h"

namespace orbical {
namespace {

using test::cell_codes;
using test::concat;
using test::Keys;
using test::Outcome;
using test::ProgramRun;
using test::run_from_start;
using test::typed;

// Which screen waits for a key, told by a row that only it shows.
std::string screen_shown(const Frame& frame) {
    // A substring search, so the row may hold other text around the wording. The checks below run
    // in order and the first match names the screen; a drawing that matches none still gets a name
    // that reads well in a failure message.
    const auto row_has = [&](int row, const std::string& text) {
        return test::screen_row(frame, row).find(text) != std::string::npos;
    };
    if (row_has(6, "M E N U")) return "menu";
    if (row_has(8, "L'opération se déroule")) return "procedure";
    if (row_has(8, "Situation Géographique")) return "location";
    if (row_has(23, "Votre choix :")) return "satellite";
    if (row_has(6, "Saisie des coordonnées Orbitales")) return "orbit";
    if (row_has(16, "Orientation de l'Antenne")) return "results";
    return "another screen";
}

// The title's key, then C in the main menu.
ProgramRun pointing_run(const Keys& script) {
    // The menu uses up the C added here, so a script passed in starts on the procedure screen and
    // its first key answers that screen's action bar.
    return ProgramRun(concat({typed("xC"), script}));
}

// The keys of each screen: the procedure's action bar; the site's four parts, each ended by
// Enter, then its action bar; the satellite number.
const Keys go_on = typed("V");
// Del is an extended key with no character of its own, so it is built apart and joined to typed
// text with concat.
const Keys del = {extended_key(scan::del)};
// Longitude 6 and latitude 48, each with an empty decimal part: 6, Enter, Enter, 48, Enter, Enter.
const Keys site = typed("6\r\r48\r\r");
// Built from the constants above, so it must stay below them: constants of one source file are
// initialised in the order they are written, and an earlier place would join key lists not yet
// filled.
const Keys to_satellite = concat({go_on, site, go_on});

// One path through the program: the keys typed from the procedure screen on, and where they must
// lead.
struct Script {
    const char* name;
    Keys keys;
    Outcome outcome;
    const char* screen;  // the screen waiting for a key; "" when the program ended
    // Counted over the whole run, from the title screen to the stop.
    int bells;
};

// Plays each script in a fresh program and checks how it stops. In the cases with a bell, a
// refused entry rings once and the same screen waits again, so the bell count tells a refusal from
// a screen drawn again by C.
TEST(PointingSequence, GoesWhereEachAnswerLeads) {
    // The sign and decimals of a latitude count together: -0 then 5 is -0.5, refused, while -0
    // alone is 0, accepted; 90 passes and 90 then 01, or 90.01, does not. In the corrected case -1
    // rings, four Enters keep the texts, C draws the screen again, two Enters pass the longitude
    // and two Del erase -1 before 48 is typed. Choice 3 goes straight to the results, 13 and 100
    // ask for an orbit position first, and 0, -3, 0.5 and 12.5 are refused.
    const std::vector<Script> scripts = {
        {"procedure C draws it again", typed("C"), Outcome::waiting, "procedure", 0},
        {"procedure c draws it again", typed("c"), Outcome::waiting, "procedure", 0},
        {"procedure C then V", typed("CV"), Outcome::waiting, "location", 0},
        {"procedure v", typed("v"), Outcome::waiting, "location", 0},
        {"procedure R", typed("R"), Outcome::waiting, "menu", 0},
        {"procedure r", typed("r"), Outcome::waiting, "menu", 0},
        {"procedure F", typed("F"), Outcome::ended, "", 0},
        {"procedure f", typed("f"), Outcome::ended, "", 0},
        {"site C draws it again", concat({go_on, site, typed("C")}), Outcome::waiting, "location",
         0},
        {"site c draws it again", concat({go_on, site, typed("c")}), Outcome::waiting, "location",
         0},
        {"site V", to_satellite, Outcome::waiting, "satellite", 0},
        {"site v", concat({go_on, site, typed("v")}), Outcome::waiting, "satellite", 0},
        {"site R", concat({go_on, site, typed("R")}), Outcome::waiting, "menu", 0},
        {"site r", concat({go_on, site, typed("r")}), Outcome::waiting, "menu", 0},
        {"site F", concat({go_on, site, typed("F")}), Outcome::ended, "", 0},
        {"site f", concat({go_on, site, typed("f")}), Outcome::ended, "", 0},
        {"negative latitude", typed("V6\r\r-45\r\rV"), Outcome::waiting, "location", 1},
        {"negative latitude below 1", typed("V6\r\r-0\r5\rV"), Outcome::waiting, "location", 1},
        {"latitude -0 is 0", typed("V6\r\r-0\r\rV"), Outcome::waiting, "satellite", 0},
        {"latitude 0", typed("V6\r\r0\r\rV"), Outcome::waiting, "satellite", 0},
        {"latitude 90", typed("V6\r\r90\r\rV"), Outcome::waiting, "satellite", 0},
        {"latitude beyond the pole", typed("V6\r\r90\r01\rV"), Outcome::waiting, "location", 1},
        {"latitude 9E99", typed("V6\r\r9E99\r\rV"), Outcome::waiting, "location", 1},
        {"longitude 9E99", typed("V9E99\r\r48\r\rV"), Outcome::waiting, "location", 1},
        {"longitude -9E99", typed("V-9D9\r9\r48\r\rV"), Outcome::waiting, "satellite", 0},
        {"empty longitude", typed("V\r\r48\r\rV"), Outcome::waiting, "satellite", 0},
        {"refused, drawn again, corrected",
         concat({typed("V6\r\r-1\r\rV\r\r\r\rC\r\r"), del, del, typed("48\r\rV")}),
         Outcome::waiting, "satellite", 1},
        {"choice: Enter alone", concat({to_satellite, typed("\r")}), Outcome::waiting, "satellite",
         1},
        {"choice: 0", concat({to_satellite, typed("0\r")}), Outcome::waiting, "satellite", 1},
        {"choice: -3", concat({to_satellite, typed("-3\r")}), Outcome::waiting, "satellite", 1},
        {"choice: a word", concat({to_satellite, typed("ASTRA\r")}), Outcome::waiting, "satellite",
         1},
        {"choice: 0.5", concat({to_satellite, typed("0.5\r")}), Outcome::waiting, "satellite", 1},
        {"choice: 12.5", concat({to_satellite, typed("12.5\r")}), Outcome::waiting, "satellite", 1},
        {"choice: 3", concat({to_satellite, typed("3\r")}), Outcome::waiting, "results", 0},
        {"choice: 13", concat({to_satellite, typed("13\r")}), Outcome::waiting, "orbit", 0},
        {"choice: 100", concat({to_satellite, typed("100\r")}), Outcome::waiting, "orbit", 0},
        {"orbit V", concat({to_satellite, typed("13\r-5\r\rV")}), Outcome::waiting, "results", 0},
        {"orbit C draws it again", concat({to_satellite, typed("13\r-5\r\rC")}), Outcome::waiting,
         "orbit", 0},
        {"orbit R", concat({to_satellite, typed("13\r-5\r\rR")}), Outcome::waiting, "menu", 0},
        {"orbit F", concat({to_satellite, typed("13\r-5\r\rF")}), Outcome::ended, "", 0},
        {"results: any key", concat({to_satellite, typed("3\rx")}), Outcome::waiting, "menu", 0},
        {"results, then C again", concat({to_satellite, typed("3\rxC")}), Outcome::waiting,
         "procedure", 0},
    };
    for (const Script& s : scripts) {
        SCOPED_TRACE(s.name);
        ProgramRun run = pointing_run(s.keys);
        // A wrong outcome leaves the test at once, so the scripts after it are not played.
        ASSERT_EQ(run_from_start(run), s.outcome);
        // Without this, a program that stopped on the right screen too early, with keys still
        // unread, would pass.
        EXPECT_EQ(run.terminal.keys_left(), 0u);
        EXPECT_EQ(run.terminal.bells(), s.bells);
        // An ended program waits on no screen, so the closing screen is compared with its golden
        // file instead.
        if (s.outcome == Outcome::ended) {
            EXPECT_TRUE(test::screen_matches(run.frame(), "closing.txt"));
        } else {
            EXPECT_EQ(screen_shown(run.terminal.last_presented()), s.screen);
        }
    }
}

// The sites and satellites of the results screens, typed as a user types them.
TEST(PointingSequence, ShowsTheResultsOfTheTypedSiteAndSatellite) {
    // Satellite 3 stands at 19.2, so a site typed as 19 and 2 lies on its meridian and gives the
    // due south screen. The last case types 19.2 as the position of unlisted satellite 13 and must
    // give the same screen as choosing satellite 3 from the same site.
    const struct {
        const char* golden;
        Keys keys;
    } cases[] = {
        {"results_east_of_south.txt", typed("V6\r\r48\r\rV3\r")},
        {"results_due_south.txt", typed("V19\r2\r48\r\rV3\r")},
        {"results_west_of_south.txt", typed("V-5\r5\r48\r\rV12\r")},
        {"results_below_horizon.txt", typed("V6\r\r75\r\rV1\r")},
        {"results_east_of_south.txt", typed("V6\r\r48\r\rV13\r19\r2\rV")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        ProgramRun run = pointing_run(c.keys);
        ASSERT_EQ(run_from_start(run), Outcome::waiting);
        EXPECT_TRUE(test::screen_matches(run.terminal.last_presented(), c.golden));
    }
}

// On the equator the satellite stands due east, due west, or overhead on the site's meridian.
TEST(PointingSequence, ShowsASiteOnTheEquator) {
    // Latitude 0 is typed three ways: as -0, as an empty field and as 0. From longitude 6,
    // satellite 3 at 19.2 lies to the east and satellite 9 at -19 to the west; from 19.2,
    // satellite 3 is overhead.
    const struct {
        const char* name;
        Keys keys;
        std::string azimuth, elevation;  // rows 18 and 20
    } cases[] = {
        {"satellite to the east, latitude typed as -0", typed("V6\r\r-0\r\rV3\r"),
         "      Azimut =  90  degrés soit  90  degrés à l'est du sud.",
         "      Site   =  74  degrés (pour antenne parabolique à focale primaire)."},
        {"satellite to the west", typed("V6\r\r\r\rV9\r"),
         "      Azimut =  270  degrés soit  90  degrés à l'ouest du sud.",
         "      Site   =  61  degrés (pour antenne parabolique à focale primaire)."},
        {"under the satellite", typed("V19\r2\r0\r\rV3\r"),
         "      Azimut =  180  degrés pile au sud.",
         "      Site   =  90  degrés (pour antenne parabolique à focale primaire)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun run = pointing_run(c.keys);
        ASSERT_EQ(run_from_start(run), Outcome::waiting);
        // The vector counts from 0, so screen rows 18 and 20 are entries 17 and 19. Whole rows are
        // compared, leading spaces included.
        const std::vector<std::string> rows = test::text_rows(run.terminal.last_presented());
        EXPECT_EQ(rows[17], c.azimuth);
        EXPECT_EQ(rows[19], c.elevation);
    }
}

TEST(PointingSequence, StoresTheSiteInDegreesAndRadians) {
    // -4 and 5, -0 and 5: refused; the longitude kept, the latitude's integer part retyped.
    ProgramRun run = pointing_run(
        concat({typed("V-4\r5\r-0\r5\rV\r\r"), del, del, typed("5\r\rV"), typed("13\r-5\r\rV")}));
    // Reaching the results shows that the site and the orbit position were both accepted, so the
    // state read below comes from a finished sequence.
    ASSERT_EQ(run_from_start(run), Outcome::waiting);
    ASSERT_EQ(screen_shown(run.terminal.last_presented()), "results");
    EXPECT_EQ(run.terminal.bells(), 1);  // the latitude -0.5
    const ProgramState& s = run.state;
    // The sign covers the decimals too: -4 and 5 give -4.5, not -3.5. The latitude is 5.5 because
    // only its integer part was retyped and the decimal 5 of the refused entry was kept.
    EXPECT_EQ(s.site_longitude_deg, -4.5f);
    EXPECT_EQ(s.site_latitude_deg, 5.5f);
    // The comparison is exact, so the program must reach the same single-precision value as this
    // division by 57.29579f; another route to radians may differ in the last bit.
    EXPECT_EQ(s.site_longitude, -4.5f / 57.29579f);
    EXPECT_EQ(s.site_latitude, 5.5f / 57.29579f);
    EXPECT_EQ(s.orbit_position, -5.0f / 57.29579f);
}

TEST(PointingSequence, OffersARefusedSiteAgainAsTyped) {
    // Types 6.5 and -45.3; V is refused with one bell, then two Enters pass the longitude's two
    // parts and stop on the latitude.
    ProgramRun run = pointing_run(typed("V6\r5\r-45\r3\rV\r\r"));
    ASSERT_EQ(run_from_start(run), Outcome::waiting);
    ASSERT_EQ(screen_shown(run.terminal.last_presented()), "location");
    EXPECT_EQ(run.terminal.bells(), 1);
    // Four cells for the integer part, a comma, two for the decimals. The longitude, already
    // passed with Enter, shows blanks in its free places; the latitude, still open for typing,
    // shows a dot.
    EXPECT_EQ(cell_codes(run.frame(), 11, 60, 7), "6   ,5 ");
    EXPECT_EQ(cell_codes(run.frame(), 14, 60, 4), "-45.");
}

// The typed texts live for the whole run: the next pass through the sequence offers the
// site and the unlisted satellite's position again, and Enter keeps them.
TEST(PointingSequence, OffersTheTypedTextsAgainOnTheNextPass) {
    // Each script extends the one before, and each is played from the start in its own run,
    // because a run can only be looked at where its keys give out. The x closes the first results
    // and goes back to the menu; C and V then lead to the site again.
    const Keys first_pass = concat({to_satellite, typed("13\r-5\r\rVx")});
    const Keys second_site = concat({first_pass, typed("CV")});
    const Keys second_orbit = concat({second_site, typed("\r\r\r\rV13\r")});

    ProgramRun at_site = pointing_run(second_site);
    ASSERT_EQ(run_from_start(at_site), Outcome::waiting);
    ASSERT_EQ(screen_shown(at_site.terminal.last_presented()), "location");
    // No key has been typed on this screen yet: the 6 comes from the first pass, and dots fill the
    // free places.
    EXPECT_EQ(cell_codes(at_site.frame(), 11, 60, 7), "6...,..");

    ProgramRun at_orbit = pointing_run(second_orbit);
    ASSERT_EQ(run_from_start(at_orbit), Outcome::waiting);
    ASSERT_EQ(screen_shown(at_orbit.terminal.last_presented()), "orbit");
    EXPECT_EQ(cell_codes(at_orbit.frame(), 10, 39, 6), "-5.,..");

    // Two Enters keep -5 and its empty decimals, then V accepts them.
    ProgramRun at_results = pointing_run(concat({second_orbit, typed("\r\rV")}));
    ASSERT_EQ(run_from_start(at_results), Outcome::waiting);
    ASSERT_EQ(screen_shown(at_results.terminal.last_presented()), "results");
    EXPECT_EQ(at_results.state.site_longitude_deg, 6.0f);
    EXPECT_EQ(at_results.state.site_latitude_deg, 48.0f);
    EXPECT_EQ(at_results.state.orbit_position, -5.0f / 57.29579f);
    // Both passes are free of bells, so the texts offered again were accepted as they stood.
    EXPECT_EQ(at_results.terminal.bells(), 0);
}

}  // namespace
}  // namespace orbical
