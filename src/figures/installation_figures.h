// Every figure an installer needs for one site and one satellite on one date. Pure, no I/O.
#pragma once

#include <optional>
#include <vector>

#include "figures/civil_date.h"
#include "figures/sun_times.h"

namespace orbical {

struct FiguresQuery {
    double longitude = 0.0, latitude = 0.0;  // degrees, east and north positive
    double satellite = 0.0;                  // the orbital position, degrees east
    CivilDate date{2025, 1, 1};
    std::optional<double> offset;  // the offset dish's offset angle, degrees
    // The sun's hours cost more than every other figure together: a caller that has no use
    // for them can leave them out.
    bool with_sun_times = true;
};

// What the results screen shows for the same values typed: whole degrees, and under one
// degree its message instead of the elevation.
struct ScreenFigures {
    int azimuth;
    int elevation;
    bool below_horizon;
};

// Under this horizontal field strength (nT) a compass is of no use: near the magnetic poles.
inline constexpr double weakest_compass_field = 2000.0;

struct InstallationFigures {
    double azimuth;             // degrees from true north, eastward, [0, 360)
    double azimuth_from_south;  // degrees, east of south positive, (-180, 180]
    // Within the magnetic model's years only (magnetic_model_covers), else none.
    std::optional<double> declination;       // degrees, east positive
    std::optional<double> magnetic_azimuth;  // what a compass shows: azimuth minus declination
    std::optional<double> horizontal_field;  // nT: under weakest_compass_field a compass fails
    double elevation;                        // degrees
    bool below_horizon;                      // under 1 degree, as the results screen has it
    double skew;                             // degrees, positive clockwise from behind the dish
    double range_km;
    std::optional<double> bracket_elevation;  // elevation minus the offset angle
    std::vector<SunMoment> sun_times;         // the sun at the dish's bearing that day
    NearestSunDates sun_dates;                // when it never is that day, the nearest days
    // Only where the screens take the site: latitude 0 to 90.
    std::optional<ScreenFigures> screen;
};

// The bounds the figures take: a longitude or an orbital position from 180 W to 180 E, or
// counted east from 0 to 360; an offset dish's angle from 0 (a prime-focus dish) to 45.
inline constexpr double least_longitude = -180.0, greatest_longitude = 360.0;
inline constexpr double greatest_offset = 45.0;

enum class FiguresRefusal {
    latitude,   // beyond 90 degrees north or south, or not a number
    longitude,  // beyond its bounds, or not a number
    satellite,  // beyond its bounds, or not a number
    date,       // not a date of the calendar
    offset,     // beyond its bounds, or not a number
};

struct FiguresAnswer {
    std::optional<InstallationFigures> figures;
    FiguresRefusal refusal{};  // when there are none
};

// A longitude or an orbital position the figures take: west negative, or east up to 360.
bool within_longitudes(double value);

FiguresAnswer installation_figures(const FiguresQuery& query);

}  // namespace orbical
