/*
 * Measures the second satellite's offset from the first, derives the second LNB's side, height and
 * tilt from it, then rates each monoblock spacing against the separation.
 */
#include "figures/second_lnb.h"

#include <cmath>

#include "figures/angles.h"
#include "figures/beam_sweep.h"

namespace orbical {

SecondLnb second_lnb(SkyDirection first, SkyDirection second, double beam_width) {
    SecondLnb l{};
    l.offset = sky_offset(first, second);
    l.lnb_to_the_right = l.offset.right < 0.0;
    l.lnb_lower = l.offset.up > 0.0;
    // The LNBs' line is the satellites' line turned half a turn: the same slope.
    double tilt = std::atan2(l.offset.up, l.offset.right) * to_degrees;
    // A line has no direction, so 135 folds to -45 and -90 to 90.
    if (tilt > 90.0) tilt -= 180.0;
    if (tilt <= -90.0) tilt += 180.0;
    l.tilt = tilt;
    for (std::size_t i = 0; i < monoblock_spacings.size(); ++i) {
        Monoblock& m = l.monoblocks[i];
        m.spacing = monoblock_spacings[i];
        // Negative when the spacing is the wider: 5 degrees apart against 6.0 gives -1.
        m.mismatch = l.offset.separation - m.spacing;
        m.loss_db = pointing_loss_db(m.mismatch, beam_width);
        m.fits = m.loss_db <= monoblock_loss_limit_db;
    }
    return l;
}

}  // namespace orbical
