// A second LNB beside the first on the same dish, for a second satellite: how far apart the
// two are seen from the site, where the second LNB goes, and whether a monoblock fits. Pure.
#pragma once

#include <array>

#include "figures/sky_offset.h"

namespace orbical {

// The spacings monoblocks are sold for, in degrees.
constexpr std::array<double, 3> monoblock_spacings = {3.0, 4.3, 6.0};
// The most a monoblock's mismatch may cost the second satellite, in dB of pointing loss.
constexpr double monoblock_loss_limit_db = 1.0;

struct Monoblock {
    double spacing;   // degrees, as sold
    double mismatch;  // the separation seen from the site minus the spacing
    double loss_db;   // the pointing loss of that mismatch, with the dish aimed at the first
    bool fits;        // loss_db within monoblock_loss_limit_db
};

struct SecondLnb {
    SkyOffset offset;  // from the first satellite to the second, as seen from the site
    // The focus moves the other way from the beam: the second LNB goes on the side opposite
    // to the second satellite, as seen from behind the dish, and lower for a higher one.
    bool lnb_to_the_right;
    bool lnb_lower;
    // The line from the first LNB to the second, from the horizontal, in degrees in
    // (-90, 90]: positive when its right end is the higher, seen from behind the dish.
    double tilt;
    std::array<Monoblock, monoblock_spacings.size()> monoblocks;
};

// The two satellites' directions from the site, and the dish's beam width.
SecondLnb second_lnb(SkyDirection first, SkyDirection second, double beam_width);

}  // namespace orbical
