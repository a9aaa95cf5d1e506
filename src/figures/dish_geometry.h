// Where the dish points, in double precision, for any site on the earth: the bearing and the
// elevation of a geostationary satellite, its distance and the LNB's skew. Pure, no I/O.
#pragma once

namespace orbical {

// The geostationary orbit's true radius and the earth's, for distances and the general form.
constexpr double geostationary_radius_km = 42164.0;
constexpr double earth_radius_km = 6371.0;

struct DishGeometry {
    double azimuth;    // degrees from true north, eastward, in [0, 360)
    double elevation;  // degrees above the horizon; below 0 behind the earth
    double range_km;   // from the site to the satellite
    // The LNB's polarisation skew in degrees, in (-90, 90]: the angle from the local vertical
    // plane through the satellite to the plane through the satellite and the earth's axis,
    // as seen from the site; positive means turning the LNB clockwise as seen from behind
    // the dish, looking toward the satellite.
    double skew;
};

// Latitude, longitude and the satellite's orbital position in degrees, east and north
// positive. North of the equator the bearing and the elevation come from the look angles'
// own formula (figures/look_angles.h) in double precision with the true orbit radius; on
// the equator and south of it from the general form of the same geometry, where the
// satellite stands to the north, due east or west, or overhead.
DishGeometry dish_geometry(double latitude, double longitude, double satellite);

// The general form alone: the satellite's direction in the site's horizon, from vectors.
// North of the equator it gives what dish_geometry gives.
DishGeometry dish_geometry_from_vectors(double latitude, double longitude, double satellite);

}  // namespace orbical
