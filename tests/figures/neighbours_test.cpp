#include "figures/neighbours.h"

#include <gtest/gtest.h>

#include <string>

#include "figures/beam_sweep.h"
#include "figures/dish_geometry.h"
#include "figures/second_lnb.h"
#include "figures/visible_satellites.h"
#include "fixture_rows.h"

namespace orbical {
namespace {

const Neighbour* at(const std::vector<Neighbour>& list, double position) {
    for (const Neighbour& n : list)
        if (n.satellite->position == position) return &n;
    return nullptr;
}

// From Paris toward 19.2 E: 23.5 E about 5.3 degrees of azimuth to one side (the left, the
// east), 13 E about 7.9 to the other.
TEST(Neighbours, GiveThePublishedOffsetsFromParis) {
    const auto list = neighbours(48.85, 2.35, 19.2);
    const Neighbour* astra = at(list, 23.5);
    const Neighbour* hotbird = at(list, 13.0);
    ASSERT_TRUE(astra && hotbird);
    EXPECT_NEAR(astra->offset.azimuth, -5.3, 0.05);
    EXPECT_NEAR(hotbird->offset.azimuth, 7.9, 0.05);
    EXPECT_LT(astra->offset.right, 0.0);
    EXPECT_GT(hotbird->offset.right, 0.0);
    EXPECT_EQ(at(list, 19.2), nullptr);  // the target itself
}

// Every neighbour of three sites, north and south, against the same figures worked out by
// vectors beside the tests (tests/reference/last_degrees.mjs): none missing, none more.
TEST(Neighbours, AgreeWithTheVectors) {
    const auto rows = test::fixture_rows("neighbours.csv");
    ASSERT_FALSE(rows.empty());
    std::string site;
    std::vector<Neighbour> list;
    std::size_t seen = 0;
    const auto all_seen = [&] { EXPECT_EQ(seen, list.size()) << site; };
    for (const auto& row : rows) {
        if (row[0] != site) {
            if (!site.empty()) all_seen();
            site = row[0];
            list = neighbours(std::stod(row[1]), std::stod(row[2]), std::stod(row[3]));
            seen = 0;
        }
        const Neighbour* n = at(list, std::stod(row[4]));
        ASSERT_NE(n, nullptr) << site << ": " << row[4];
        EXPECT_NEAR(n->offset.azimuth, std::stod(row[5]), 1e-6) << site << ": " << row[4];
        EXPECT_NEAR(n->offset.elevation, std::stod(row[6]), 1e-6) << site << ": " << row[4];
        EXPECT_NEAR(n->offset.separation, std::stod(row[7]), 1e-6) << site << ": " << row[4];
        ++seen;
    }
    all_seen();
}

TEST(Neighbours, ComeFromLeftToRight) {
    const auto list = neighbours(-20.88, 55.45, 16.0);
    ASSERT_GT(list.size(), 2u);
    for (std::size_t i = 1; i < list.size(); ++i)
        EXPECT_LT(list[i - 1].offset.right, list[i].offset.right);
}

// From Paris the arc is above the horizon within about 77 degrees of longitude either side,
// from the east through the south to the west.
TEST(VisibleSatellites, AreThoseAboveTheHorizonByAzimuth) {
    const auto visible = visible_satellites(48.85, 2.35);
    ASSERT_FALSE(visible.empty());
    for (std::size_t i = 1; i < visible.size(); ++i)
        EXPECT_LT(visible[i - 1].geometry.azimuth, visible[i].geometry.azimuth);
    for (const VisibleSatellite& v : visible) {
        EXPECT_GE(v.geometry.elevation, 0.0) << v.satellite->name;
        EXPECT_LT(std::abs(v.satellite->position - 2.35), 80.0) << v.satellite->name;
    }
    // By the look angles' formula: 78.5 E at 0.37 degrees and 72.7 W at 1.08 are up there,
    // 83 E at -2.55 and 78.8 W at -2.87 are not.
    const auto has = [&](double position) {
        for (const VisibleSatellite& v : visible)
            if (v.satellite->position == position) return true;
        return false;
    };
    EXPECT_TRUE(has(78.5));
    EXPECT_TRUE(has(-72.7));
    EXPECT_FALSE(has(83.0));
    EXPECT_FALSE(has(-78.8));
    EXPECT_TRUE(has(19.2));
}

SkyDirection direction(double latitude, double longitude, double satellite) {
    const DishGeometry g = dish_geometry(latitude, longitude, satellite);
    return {g.azimuth, g.elevation};
}

// Paris, 19.2 E and 13 E: 6.80 degrees apart (more than the 6.2 between their positions),
// 13 E 1.37 higher; 19.2 E and 23.5 E: 4.70.
TEST(SecondLnb, GivesThePublishedSeparationsFromParis) {
    const double beam = 2.99;
    const SecondLnb hotbird =
        second_lnb(direction(48.85, 2.35, 19.2), direction(48.85, 2.35, 13.0), beam);
    EXPECT_NEAR(hotbird.offset.separation, 6.80, 0.005);
    EXPECT_NEAR(hotbird.offset.elevation, 1.37, 0.005);
    const SecondLnb astra =
        second_lnb(direction(48.85, 2.35, 19.2), direction(48.85, 2.35, 23.5), beam);
    EXPECT_NEAR(astra.offset.separation, 4.70, 0.005);
}

TEST(SecondLnb, AgreesWithTheVectors) {
    const auto rows = test::fixture_rows("second_lnb.csv");
    ASSERT_EQ(rows.size(), 5u);
    for (const auto& row : rows) {
        const double lat = std::stod(row[1]), lon = std::stod(row[2]);
        const SecondLnb l = second_lnb(direction(lat, lon, std::stod(row[3])),
                                       direction(lat, lon, std::stod(row[4])), 2.99);
        EXPECT_NEAR(l.offset.separation, std::stod(row[5]), 1e-6) << row[0];
        EXPECT_NEAR(l.offset.elevation, std::stod(row[6]), 1e-6) << row[0];
    }
}

// A satellite further east needs its LNB further west: from Paris 13 E is to the right of
// 19.2 E and higher, so its LNB goes to the left and lower; from Réunion, facing north, 9 E
// is to the left of 16 E and lower, so its LNB goes to the right and higher.
TEST(SecondLnb, PutsTheSecondLnbOppositeTheSecondSatellite) {
    const SecondLnb paris =
        second_lnb(direction(48.85, 2.35, 19.2), direction(48.85, 2.35, 13.0), 2.99);
    EXPECT_FALSE(paris.lnb_to_the_right);
    EXPECT_TRUE(paris.lnb_lower);
    EXPECT_GT(paris.tilt, 0.0);  // the right end, 13 E's, the higher
    EXPECT_LT(paris.tilt, 20.0);
    const SecondLnb reunion =
        second_lnb(direction(-20.88, 55.45, 16.0), direction(-20.88, 55.45, 9.0), 2.99);
    EXPECT_TRUE(reunion.lnb_to_the_right);
    EXPECT_FALSE(reunion.lnb_lower);
}

// The 6 degree monoblock for 19.2 E and 13 E from Paris: 0.80 off, 0.86 dB with a 60 cm
// dish's 2.99 degree beam, within the 1 dB; the 4.3 and 3 degree ones do not fit.
TEST(SecondLnb, TellsWhichMonoblockFits) {
    const SecondLnb l = second_lnb(direction(48.85, 2.35, 19.2), direction(48.85, 2.35, 13.0),
                                   beam_sweep(60, 31.6).beam_width);
    ASSERT_EQ(l.monoblocks.size(), 3u);
    EXPECT_EQ(l.monoblocks[0].spacing, 3.0);
    EXPECT_FALSE(l.monoblocks[0].fits);
    EXPECT_FALSE(l.monoblocks[1].fits);
    EXPECT_TRUE(l.monoblocks[2].fits);
    EXPECT_NEAR(l.monoblocks[2].mismatch, 0.80, 0.005);
    EXPECT_NEAR(l.monoblocks[2].loss_db, 0.86, 0.01);
    // A metre's narrower beam: the same mismatch costs 2.4 dB.
    const SecondLnb wide = second_lnb(direction(48.85, 2.35, 19.2), direction(48.85, 2.35, 13.0),
                                      beam_sweep(100, 31.6).beam_width);
    EXPECT_FALSE(wide.monoblocks[2].fits);
}

}  // namespace
}  // namespace orbical
