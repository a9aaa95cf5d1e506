/*
 * Estimates a dish's beam width from its diameter, derives the sweep steps from it, and turns a
 * pointing error into a loss in dB.
 */
#include "figures/beam_sweep.h"

#include <algorithm>
#include <cmath>

#include "figures/angles.h"

namespace orbical {

namespace {

constexpr double speed_of_light = 299792458.0;  // m/s

}  // namespace

BeamSweep beam_sweep(double diameter_cm, double elevation) {
    const double wavelength_m = speed_of_light / (sweep_frequency_ghz * 1e9);
    BeamSweep s{};
    // A 60 cm dish gives about 2.99 degrees, hence elevation steps of about 1.49.
    s.beam_width = 70.0 * wavelength_m / (diameter_cm / 100.0);
    s.elevation_step = s.beam_width / 2.0;
    // Straight overhead any azimuth does: a whole turn.
    s.azimuth_step = std::min(360.0, s.elevation_step / std::cos(elevation * to_radians));
    return s;
}

double pointing_loss_db(double error, double beam_width) {
    const double ratio = error / beam_width;
    return 12.0 * ratio * ratio;
}

}  // namespace orbical
