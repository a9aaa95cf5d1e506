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
    return {static_cast<int>(a.azimuth), static_cast<int>(a.shown_elevation), a.below_horizon};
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

}  // namespace

bool within_longitudes(double value) {
    return value >= least_longitude && value <= greatest_longitude;
}

FiguresAnswer installation_figures(const FiguresQuery& q) {
    if (!(std::abs(q.latitude) <= 90.0)) return {std::nullopt, FiguresRefusal::latitude};
    if (!within_longitudes(q.longitude)) return {std::nullopt, FiguresRefusal::longitude};
    if (!within_longitudes(q.satellite)) return {std::nullopt, FiguresRefusal::satellite};
    if (q.offset && !(*q.offset >= 0.0 && *q.offset <= greatest_offset))
        return {std::nullopt, FiguresRefusal::offset};
    if (!is_valid_date(q.date)) return {std::nullopt, FiguresRefusal::date};
    const double year = decimal_year(q.date);

    const double longitude = meridian(q.longitude);
    const DishGeometry g = dish_geometry(q.latitude, longitude, meridian(q.satellite));
    InstallationFigures f{};
    f.azimuth = g.azimuth;
    f.azimuth_from_south = 180.0 - g.azimuth;
    if (magnetic_model_covers(year)) {
        const HorizontalField field = field_at(year).horizontal_field(q.latitude, longitude);
        f.declination = field.declination;
        f.magnetic_azimuth = in_circle(g.azimuth - field.declination);
        f.horizontal_field = field.intensity;
    }
    f.elevation = g.elevation;
    f.below_horizon = g.elevation < 1.0;
    f.skew = g.skew;
    f.range_km = g.range_km;
    if (q.offset) f.bracket_elevation = g.elevation - *q.offset;
    if (q.with_sun_times && !f.below_horizon) {
        f.sun_times = sun_at_azimuth(q.date, q.latitude, longitude, g.azimuth);
        if (f.sun_times.empty())
            f.sun_dates = nearest_sun_dates(q.date, q.latitude, longitude, g.azimuth);
    }
    if (q.latitude >= 0.0) f.screen = screen_figures(q);
    return {f, {}};
}

}  // namespace orbical
