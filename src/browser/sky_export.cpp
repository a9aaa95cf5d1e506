// The figures of the page's sky view, from the figures library: the geostationary arc, the
// listed satellites and the chosen one, the sun's path over a day and its place now, the
// beam's width and the obstacles' heights. One call, its JSON handed back in memory the page
// frees.
#include <emscripten.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "figures/sky_paths.h"

namespace {

using namespace orbical;

constexpr double arc_step = 1.0;                            // degrees of orbit
constexpr double sun_step = 600.0;                          // seconds
constexpr int sun_samples = 24 * 6 + 1;                     // a day, both midnights
constexpr double obstacle_distances[] = {5.0, 10.0, 20.0};  // metres

void put(std::string& out, double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    out += std::strcmp(text, "-0.000") == 0 ? "0.000" : text;
}

void put_triple(std::string& out, double a, double b, double c) {
    out += '[';
    put(out, a);
    out += ',';
    put(out, b);
    out += ',';
    put(out, c);
    out += ']';
}

void put_points(std::string& out, const std::vector<ArcPoint>& points) {
    out += '[';
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i) out += ',';
        put_triple(out, points[i].position, points[i].azimuth, points[i].elevation);
    }
    out += ']';
}

// Numbers apart by commas; whatever does not read as one ends the list.
std::vector<double> number_list(const char* text) {
    std::vector<double> numbers;
    while (text && *text) {
        char* end = nullptr;
        const double value = std::strtod(text, &end);
        if (end == text || !std::isfinite(value)) break;
        numbers.push_back(value);
        text = *end == ',' ? end + 1 : end;
    }
    return numbers;
}

std::string sky_json(double longitude, double latitude, double satellite, const char* positions,
                     double day_start, double now, double diameter_m) {
    if (!(std::abs(latitude) <= 90.0) || !std::isfinite(longitude) || !std::isfinite(satellite))
        return R"({"error":"site ou satellite invalide"})";
    std::string out = "{\"arc\":";
    put_points(out, geostationary_arc(latitude, longitude, arc_step));
    out += ",\"satellites\":";
    put_points(out, arc_points(latitude, longitude, number_list(positions)));
    const ArcPoint chosen = arc_points(latitude, longitude, {satellite}).front();
    out += ",\"chosen\":";
    put_triple(out, chosen.position, chosen.azimuth, chosen.elevation);
    out += ",\"sun_path\":[";
    const auto path = sun_path(latitude, longitude, day_start, sun_step, sun_samples);
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i) out += ',';
        put_triple(out, path[i].utc_seconds, path[i].azimuth, path[i].elevation);
    }
    const SunSample sun = sun_path(latitude, longitude, now, 0.0, 1).front();
    out += "],\"sun_now\":";
    put_triple(out, sun.utc_seconds, sun.azimuth, sun.elevation);
    out += ",\"beam_width\":";
    put(out, beam_width(diameter_m));
    out += ",\"obstacles\":[";
    for (double distance : obstacle_distances) {
        if (distance != obstacle_distances[0]) out += ',';
        out += '[';
        put(out, distance);
        out += ',';
        put(out, obstacle_height(distance, chosen.elevation));
        out += ']';
    }
    out += "]}";
    return out;
}

}  // namespace

// positions: the listed satellites' orbital positions, apart by commas. Times are seconds
// since 1970-01-01 UTC: the sun's path runs a day from day_start. The text is made with
// malloc; the page frees it.
extern "C" EMSCRIPTEN_KEEPALIVE char* orbical_sky_json(double longitude, double latitude,
                                                       double satellite, const char* positions,
                                                       double day_start, double now,
                                                       double diameter_m) {
    const std::string json =
        sky_json(longitude, latitude, satellite, positions, day_start, now, diameter_m);
    char* text = static_cast<char*>(std::malloc(json.size() + 1));
    if (text) std::memcpy(text, json.c_str(), json.size() + 1);
    return text;
}
