#include "figures/dish_geometry.h"

#include <cmath>

#include "figures/angles.h"

namespace orbical {

namespace {

struct Vector {
    double x, y, z;
};
Vector operator-(Vector a, Vector b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vector operator*(double k, Vector a) {
    return {k * a.x, k * a.y, k * a.z};
}
double dot(Vector a, Vector b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vector cross(Vector a, Vector b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The site's horizon and the line of sight, in earth-centred axes: x toward longitude 0 on
// the equator, z toward the north pole.
struct SiteView {
    Vector up, east, north;
    Vector sight;  // from the site to the satellite, km
};

SiteView site_view(double latitude, double longitude, double satellite) {
    const double phi = latitude * to_radians;
    const double lambda = longitude * to_radians;
    const double sat = satellite * to_radians;
    SiteView v{};
    v.up = {std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)};
    v.east = {-std::sin(lambda), std::cos(lambda), 0.0};
    v.north = {-std::sin(phi) * std::cos(lambda), -std::sin(phi) * std::sin(lambda), std::cos(phi)};
    const Vector position{geostationary_radius_km * std::cos(sat),
                          geostationary_radius_km * std::sin(sat), 0.0};
    v.sight = position - earth_radius_km * v.up;
    return v;
}

// The skew, from the plane of the sight and the local vertical to the plane of the sight
// and the earth's axis; a polarisation is a line, so the angle is folded into (-90, 90].
double skew(const SiteView& v) {
    const double length = std::sqrt(dot(v.sight, v.sight));
    const Vector along = (1.0 / length) * v.sight;
    // Both directions as seen across the line of sight.
    const Vector vertical = v.up - dot(v.up, along) * along;
    const Vector axis_direction = Vector{0.0, 0.0, 1.0} - along.z * along;
    // Overhead no vertical plane goes through the satellite alone; the skew's limit along
    // the satellite's meridian, 0, stands for it, as due south stands for the bearing.
    if (dot(vertical, vertical) < 1e-18) return 0.0;
    // Positive for a turn about the line of sight from the site outward, by the right hand
    // rule: clockwise to someone who looks along it, behind the dish.
    double degrees =
        std::atan2(dot(cross(vertical, axis_direction), along), dot(vertical, axis_direction)) *
        to_degrees;
    if (degrees > 90.0) degrees -= 180.0;
    if (degrees <= -90.0) degrees += 180.0;
    return degrees;
}

// The range and the skew, which only the vectors give.
DishGeometry range_and_skew(const SiteView& v) {
    DishGeometry g{};
    g.range_km = std::sqrt(dot(v.sight, v.sight));
    g.skew = skew(v);
    return g;
}

// The look angles' formula, where it holds: north of the equator, within a quarter turn of
// longitude. Beyond that the arctangent folds the bearing back onto the visible side; the
// satellite is then behind the earth anyway, and the general form keeps its true bearing.
bool formula_angles(double latitude, double longitude, double satellite, DishGeometry& g) {
    if (!(latitude > 0.0)) return false;
    const double difference = (longitude - satellite) * to_radians;
    const double phi = latitude * to_radians;
    const double sin_difference = std::sin(difference), cos_difference = std::cos(difference);
    if (cos_difference <= 0.0) return false;
    g.azimuth = std::atan(sin_difference / cos_difference / std::sin(phi)) * to_degrees + 180.0;
    const double k = earth_radius_km / geostationary_radius_km;
    const double cos_phi = std::cos(phi);
    const double root = std::sqrt(1.0 - cos_phi * cos_phi * cos_difference * cos_difference);
    g.elevation =
        root == 0.0 ? 90.0 : std::atan((cos_phi * cos_difference - k) / root) * to_degrees;
    return true;
}

// The general form's bearing and elevation, from the sight in the site's horizon.
void vector_angles(const SiteView& v, DishGeometry& g) {
    const double east = dot(v.sight, v.east);
    const double north = dot(v.sight, v.north);
    const double up = dot(v.sight, v.up);
    const double across = std::sqrt(east * east + north * north);
    // Overhead (on the equator under the satellite) the bearing is the screens' due south.
    g.azimuth =
        across < 1e-9 * g.range_km ? 180.0 : in_circle(std::atan2(east, north) * to_degrees);
    g.elevation = std::atan2(up, across) * to_degrees;
}

}  // namespace

DishGeometry dish_geometry_from_vectors(double latitude, double longitude, double satellite) {
    const SiteView v = site_view(latitude, longitude, satellite);
    DishGeometry g = range_and_skew(v);
    vector_angles(v, g);
    return g;
}

DishGeometry dish_geometry(double latitude, double longitude, double satellite) {
    const SiteView v = site_view(latitude, longitude, satellite);
    DishGeometry g = range_and_skew(v);
    if (!formula_angles(latitude, longitude, satellite, g)) vector_angles(v, g);
    return g;
}

}  // namespace orbical
