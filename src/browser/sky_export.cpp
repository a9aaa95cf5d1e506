// The figures of the page's sky view, from the figures library: the geostationary arc, today's
// satellites and the chosen one, the sun's path over a day and its place now, the beam's width
// and the obstacles' heights. One call, its JSON handed back in memory the page frees.
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "browser/json_text.h"
#include "figures/beam_sweep.h"
#include "figures/obstacle_line.h"
#include "figures/sky_paths.h"
#include "figures/today_satellites.h"

namespace {

using namespace orbical;

constexpr double arc_step = 1.0;          // degrees of orbit
constexpr double sun_step = 600.0;        // seconds
constexpr int sun_samples = 24 * 6 + 1;   // a day, both midnights
constexpr double farthest_obstacle = 20;  // metres: a garden's or a courtyard's depth

// A number to three decimals; an infinite one (no obstacle limit overhead) is null.
void put(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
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

std::string sky_json(double longitude, double latitude, double satellite, double day_start,
                     double now, double diameter_cm) {
    if (!(std::abs(latitude) <= 90.0) || !std::isfinite(longitude) || !std::isfinite(satellite) ||
        !std::isfinite(day_start) || !std::isfinite(now))
        return R"({"error":"site ou satellite invalide"})";
    const double dish = diameter_cm > 0.0 ? diameter_cm : default_dish_cm;
    std::string out = "{\"arc\":[";
    const auto arc = geostationary_arc(latitude, longitude, arc_step);
    for (std::size_t i = 0; i < arc.size(); ++i) {
        if (i) out += ',';
        put_triple(out, arc[i].position, arc[i].azimuth, arc[i].elevation);
    }
    // Today's satellites as [position, azimuth, elevation, name].
    out += "],\"satellites\":[";
    const auto today = today_satellites();
    std::vector<double> positions;
    for (const TodaySatellite& s : today) positions.push_back(s.position);
    const auto seen = arc_points(latitude, longitude, positions);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (i) out += ',';
        put_triple(out, seen[i].position, seen[i].azimuth, seen[i].elevation);
        out.back() = ',';
        out += json_quoted(today[i].name);
        out += ']';
    }
    const ArcPoint chosen = arc_points(latitude, longitude, {satellite}).front();
    out += "],\"chosen\":";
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
    out += ",\"dish_cm\":";
    put(out, dish);
    out += ",\"beam_width\":";
    put(out, beam_sweep(dish, std::min(chosen.elevation, 89.0)).beam_width);
    out += ",\"obstacles\":[";
    for (double distance : obstacle_distances_m) {
        if (distance > farthest_obstacle) break;
        if (distance != obstacle_distances_m[0]) out += ',';
        out += '[';
        put(out, distance);
        out += ',';
        put(out, obstacle_height_m(distance, chosen.elevation));
        out += ']';
    }
    out += "]}";
    return out;
}

}  // namespace

// Times are seconds since 1970-01-01 UTC: the sun's path runs a day from day_start. A dish of
// 0 cm or less is the library's default one. The text is made with malloc; the page frees it.
extern "C" EMSCRIPTEN_KEEPALIVE char* orbical_sky_json(double longitude, double latitude,
                                                       double satellite, double day_start,
                                                       double now, double diameter_cm) {
    const std::string json = sky_json(longitude, latitude, satellite, day_start, now, diameter_cm);
    char* text = static_cast<char*>(std::malloc(json.size() + 1));
    if (text) std::memcpy(text, json.c_str(), json.size() + 1);
    return text;
}
