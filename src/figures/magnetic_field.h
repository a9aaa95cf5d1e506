// The earth's magnetic declination from the World Magnetic Model 2025. Pure, no I/O.
#pragma once

#include <array>

#include "figures/wmm2025_coefficients.h"

namespace orbical {

// The model's own window, 2025.0 to 2030.0: outside it the model gives nothing, rather than
// a figure extrapolated past what NOAA vouches for.
bool magnetic_model_covers(double decimal_year);

// The field's part a compass feels: its direction (the declination, degrees east positive)
// and its strength in nT. Near the magnetic poles the strength falls, and a compass with it.
struct HorizontalField {
    double declination;
    double intensity;
};

// The model at one moment: its coefficients brought to that time once, so that many sites
// on the same date cost one sum each.
class MagneticField {
public:
    // decimal_year within the model's window.
    explicit MagneticField(double decimal_year);

    // The declination in degrees, east positive, at a geodetic latitude and longitude
    // (degrees, north and east positive) and a height above the WGS 84 ellipsoid in km.
    double declination(double latitude, double longitude, double height_km = 0.0) const;
    HorizontalField horizontal_field(double latitude, double longitude,
                                     double height_km = 0.0) const;

private:
    // Schmidt semi-normalised and brought to the date, order by order.
    std::array<double, wmm2025_coefficient_count> g_{}, h_{};
};

}  // namespace orbical
