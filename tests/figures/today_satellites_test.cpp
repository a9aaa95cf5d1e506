/*
 * Checks the table of today's satellites, the lookup of a row by orbital position and the search
 * from typed text. The first tests read the rows themselves, then the lookup is tested at the edge
 * of its tolerance and across the meridian wrap. The search cases lean on that lookup: the row a
 * search returns is compared by address with the one found at the expected position. West is
 * negative throughout.
 */
#include "figures/today_satellites.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "figures/satellite_search.h"
#include "support/case_name.h"

namespace orbical {
namespace {

TEST(TodaySatellites, HoldsTheWholeTableSortedWithItsDate) {
    const auto table = today_satellites();
    ASSERT_EQ(table.size(), 80u);
    // The comparison is strict, so two rows at one position fail as well as rows out of order;
    // satellites that share a position share one row.
    for (std::size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(table[i - 1].position, table[i].position) << table[i].name;
    EXPECT_EQ(table.front().position, -119.0);
    EXPECT_EQ(table.back().position, 180.0);
    EXPECT_EQ(today_satellites_date, "2026-08-22");
}

// The positions that two sources or more agree on, with their names.
TEST(TodaySatellites, HoldsTheAnchorPositionsWithTheirNames) {
    const struct {
        double position;
        // Each name is looked for as a substring, so a row may name further satellites; -7.0 needs
        // both of its strings in the same row.
        std::vector<std::string> names;
    } anchors[] = {
        {19.2, {"Astra 1N/1P"}},
        {13.0, {"Hotbird 13F/13G"}},
        {28.2, {"Astra 2E/2F/2G"}},
        {23.5, {"Astra 3C"}},
        {16.0, {"Eutelsat 16A"}},
        {9.0, {"Eutelsat 9B"}},
        {-5.0, {"Eutelsat 5 West B"}},
        {-7.0, {"Nilesat 201/301", "Eutelsat 7 West A"}},
        {-8.0, {"Eutelsat 8 West B"}},
        {26.0, {"Badr 7/8", "Es'hail 2"}},
        {36.0, {"Eutelsat 36D", "Express AMU1"}},
        {42.0, {"Türksat"}},
        {39.0, {"Hellas Sat 3/4"}},
        {-30.0, {"Hispasat 30W-5/30W-6"}},
        {-22.0, {"SES 4"}},
    };
    for (const auto& anchor : anchors) {
        const TodaySatellite* s = today_satellite_at(anchor.position);
        ASSERT_NE(s, nullptr) << anchor.position;
        for (const std::string& name : anchor.names)
            EXPECT_NE(s->name.find(name), std::string_view::npos) << s->name << " / " << name;
    }
}

TEST(TodaySatellites, KeepsTheSourcesRemarksOutOfTheName) {
    const TodaySatellite* astra = today_satellite_at(23.5);
    ASSERT_NE(astra, nullptr);
    EXPECT_EQ(astra->name, "Astra 3C");
    EXPECT_EQ(astra->note, "(ex Astra 5B, at 23.5°E since 2023; Astra 3B no longer in list A)");
    const TodaySatellite* alcomsat = today_satellite_at(-24.8);
    ASSERT_NE(alcomsat, nullptr);
    EXPECT_EQ(alcomsat->name, "Alcomsat 1");
    EXPECT_EQ(alcomsat->note, "[operator/Wikipedia 24.8°W; lists A,B say 24.5°W]");
    EXPECT_EQ(alcomsat->operator_name, "ASAL (Algeria)");
    EXPECT_EQ(alcomsat->sources, "A;B;R38");
}

TEST(TodaySatellites, FindsAPositionWithinHalfItsPrecisionOnAnyMeridian) {
    // Pointers are compared, so both calls must reach the same row. 19.24 is 0.04 from 19.2,
    // inside the half step of 0.05, while 19.3 is 0.1 away and finds nothing.
    EXPECT_EQ(today_satellite_at(19.2), today_satellite_at(19.24));
    EXPECT_EQ(today_satellite_at(19.2), today_satellite_at(19.2 - 360.0));
    EXPECT_EQ(today_satellite_at(19.3), nullptr);
    EXPECT_EQ(today_satellite_at(20.1), nullptr);
    // 180 E is 180 W, across the end of the sorted table.
    ASSERT_NE(today_satellite_at(-180.0), nullptr);
    EXPECT_EQ(today_satellite_at(-180.0)->name, "Intelsat 18");
    EXPECT_EQ(today_satellite_at(-119.0)->name, "Anik F3 & T8 & EchoStar 14");
    // NaN compares false with every number, so a lookup that just rejects distances above its
    // limit would let it through.
    EXPECT_EQ(today_satellite_at(std::numeric_limits<double>::quiet_NaN()), nullptr);
}

// A reader of numbers as the command line's: a decimal with a full stop, E/O/W after it.
std::optional<double> read_position(std::string_view text) {
    // back() is undefined on an empty string, so this check has to come first.
    if (text.empty()) return std::nullopt;
    double sign = 1.0;
    std::string number(text);
    const char last = number.back();
    if (last == 'E' || last == 'e') number.pop_back();
    // The comma operator puts both the removal and the sign under this condition. `last` is a copy
    // taken beforehand, so at most one letter goes: "5W" becomes "5" and gives -5.
    if (last == 'W' || last == 'w' || last == 'O' || last == 'o') number.pop_back(), sign = -1.0;
    std::size_t used = 0;
    try {
        const double value = std::stod(number, &used);
        // stod stops silently at the first character it cannot use. "7 ouest" reads as 7 with one
        // of seven characters used and is refused here, so find_satellite has to deal with such
        // wording itself.
        if (used != number.size()) return std::nullopt;
        return sign * value;
    } catch (const std::exception&) {
        // stod throws when no number starts the text or when it exceeds the range of double; both
        // mean "not a position".
        return std::nullopt;
    }
}

struct Search {
    std::string name;
    std::string typed;
    SatelliteSearch outcome;
    double position;  // for position and named
    // Compared for every outcome, order included, so it stays empty unless the case is ambiguous.
    std::vector<double> candidates;
};
void PrintTo(const Search& c, std::ostream* out) {
    *out << c.name;
}

// Some cases belong together: "astra" is ambiguous between four positions, "astra 19,2" settles on
// one of them, and "astra 13" is unknown rather than falling back to whatever stands at 13.0.
const Search searches[] = {
    {"a name with a blank the table has not", "Hot Bird", SatelliteSearch::named, 13.0, {}},
    {"case and a unique beginning", "HOTB", SatelliteSearch::named, 13.0, {}},
    {"a family and a position with a decimal comma",
     "astra 19,2",
     SatelliteSearch::named,
     19.2,
     {}},
    {"a package", "fransat", SatelliteSearch::named, -5.0, {}},
    {"a package among others", "Polsat Box", SatelliteSearch::named, 13.0, {}},
    {"a package with an accent typed without it",
     "canal+ reunion",
     SatelliteSearch::named,
     16.0,
     {}},
    {"a second name of the position", "Eutelsat 7 West A", SatelliteSearch::named, -7.0, {}},
    {"a name after an apostrophe, typed without it", "eshail 2", SatelliteSearch::named, 26.0, {}},
    {"an accent typed", "Türksat 4B", SatelliteSearch::named, 50.0, {}},
    {"an accent not typed", "turkmenalem", SatelliteSearch::named, 52.0, {}},
    {"a hyphen left out", "hispasat 30w5", SatelliteSearch::named, -30.0, {}},
    {"a whole name before the longer one it begins", "SES 1", SatelliteSearch::named, -101.0, {}},
    {"a position with its letter", "19.2E", SatelliteSearch::position, 19.2, {}},
    {"a position the French way", "5° O", SatelliteSearch::position, -5.0, {}},
    {"a position in words", "7 ouest", SatelliteSearch::position, -7.0, {}},
    {"a signed position", "-22", SatelliteSearch::position, -22.0, {}},
    {"a position the table has none at", "20.1", SatelliteSearch::position, 20.1, {}},
    {"a family", "astra", SatelliteSearch::ambiguous, 0.0, {4.8, 19.2, 23.5, 28.2}},
    {"a package of several regions",
     "Canal+",
     SatelliteSearch::ambiguous,
     0.0,
     {-22.0, 3.0, 16.0, 19.2}},
    {"the start of three names", "Eutelsat 7", SatelliteSearch::ambiguous, 0.0, {-7.0, 7.0, 70.5}},
    {"a name the table has not", "Zorglub 1", SatelliteSearch::unknown, 0.0, {}},
    {"a family at a position it has not", "astra 13", SatelliteSearch::unknown, 0.0, {}},
    {"nothing", "", SatelliteSearch::unknown, 0.0, {}},
};

class FindSatellite : public ::testing::TestWithParam<Search> {};

TEST_P(FindSatellite, FindsWhatWasMeant) {
    const Search& c = GetParam();
    const SatelliteFound found = find_satellite(c.typed, read_position);
    ASSERT_EQ(found.outcome, c.outcome);
    // The other outcomes carry 0.0 as a filler, which must not be compared. For 20.1 the table has
    // no row, so the expected satellite is null although the position is valid.
    if (c.outcome == SatelliteSearch::named || c.outcome == SatelliteSearch::position) {
        EXPECT_DOUBLE_EQ(found.position, c.position);
        EXPECT_EQ(found.satellite, today_satellite_at(c.position));
    }
    std::vector<double> candidates;
    for (const TodaySatellite* s : found.candidates) candidates.push_back(s->position);
    EXPECT_EQ(candidates, c.candidates);
}

INSTANTIATE_TEST_SUITE_P(TodaySatellites, FindSatellite, ::testing::ValuesIn(searches),
                         test::by_case_name);

}  // namespace
}  // namespace orbical
