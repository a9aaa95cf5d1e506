#include "figures/installation_figures.h"

#include <cmath>

#include "figures/angles.h"
#include "figures/dish_geometry.h"
#include "figures/look_angles.h"
#include "figures/magnetic_field.h"
#include "figures/sun_times.h"

namespace orbical {

namespace {

// The results screen's whole degrees: the values stored in single precision as typed, then
// turned into radians by the program's own constant.
ScreenFigures screen_figures(const FiguresQuery& q) {
    const LookAngles a = compute_look_angles(static_cast<float>(q.latitude) / degrees_per_radian,
                                             static_cast<float>(q.longitude) / degrees_per_radian,
                                             static_cast<float>(q.satellite) / degrees_per_radian);
    return {static_cast<int>(a.azimuth), static_cast<int>(a.shown_elevation)};
}

// The field at a date, kept for the next call: a batch asks for one date a hundred thousand
// times, and bringing the coefficients to it costs a fifth of a declination.
const MagneticField& field_at(double year) {
    thread_local double kept_year = 0.0;
    thread_local MagneticField kept(wmm2025_epoch);
    if (year != kept_year) {
        kept = MagneticField(year);
        kept_year = year;
    }
    return kept;
}

bool fits_single(double value) {
    return std::isfinite(value) && std::abs(value) < 3e38;
}

}  // namespace

FiguresAnswer installation_figures(const FiguresQuery& q) {
    if (!(std::abs(q.latitude) <= 90.0)) return {std::nullopt, FiguresRefusal::latitude};
    if (!fits_single(q.longitude)) return {std::nullopt, FiguresRefusal::longitude};
    if (!fits_single(q.satellite)) return {std::nullopt, FiguresRefusal::satellite};
    if (q.offset && !(std::abs(*q.offset) < 90.0)) return {std::nullopt, FiguresRefusal::offset};
    if (!is_valid_date(q.date)) return {std::nullopt, FiguresRefusal::date};
    const double year = decimal_year(q.date);
    if (!magnetic_model_covers(year)) return {std::nullopt, FiguresRefusal::magnetic_model_date};

    const double longitude = meridian(q.longitude);
    const DishGeometry g = dish_geometry(q.latitude, longitude, meridian(q.satellite));
    InstallationFigures f{};
    f.azimuth = g.azimuth;
    f.azimuth_from_south = 180.0 - g.azimuth;
    f.declination = field_at(year).declination(q.latitude, longitude);
    f.magnetic_azimuth = in_circle(g.azimuth - f.declination);
    f.elevation = g.elevation;
    f.below_horizon = g.elevation < 1.0;
    f.skew = g.skew;
    f.range_km = g.range_km;
    if (q.offset) f.bracket_elevation = g.elevation - *q.offset;
    if (q.with_sun_times && !f.below_horizon)
        f.sun_times = sun_at_azimuth(q.date, q.latitude, longitude, g.azimuth);
    if (q.latitude >= 0.0) f.screen = screen_figures(q);
    return {f, {}};
}

}  // namespace orbical
