// How wide the dish's beam is and how to sweep the sky with it when the signal is not found
// at the computed bearing. Pure.
#pragma once

namespace orbical {

// Ku band's high band, where the broadcast satellites' beams are weakest.
constexpr double sweep_frequency_ghz = 11.7;
constexpr double default_dish_cm = 60.0;

struct BeamSweep {
    double beam_width;      // half-power beam width, degrees: 70 wavelengths over the diameter
    double elevation_step;  // half the beam width
    // Half the beam width over cos El: the azimuth clamp turns about the vertical, and near
    // the zenith a turn of it moves the beam less.
    double azimuth_step;
};

// diameter_cm above 0, elevation in degrees below 90.
BeamSweep beam_sweep(double diameter_cm, double elevation);

// What a pointing error costs, in dB: 12 (error / beam width)^2, near the beam's axis.
double pointing_loss_db(double error, double beam_width);

}  // namespace orbical
