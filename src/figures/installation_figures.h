// Every figure an installer needs for one site and one satellite on one date. Pure, no I/O.
#pragma once

#include <optional>
#include <vector>

#include "figures/civil_date.h"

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

// What the results screen shows for the same values typed: whole degrees.
struct ScreenFigures {
    int azimuth;
    int elevation;
};

struct InstallationFigures {
    double azimuth;             // degrees from true north, eastward, [0, 360)
    double azimuth_from_south;  // degrees, east of south positive, (-180, 180]
    double declination;         // degrees, east positive
    double magnetic_azimuth;    // what a compass shows: azimuth minus declination, [0, 360)
    double elevation;           // degrees
    bool below_horizon;         // under 1 degree, as the results screen has it
    double skew;                // degrees, positive clockwise from behind the dish
    double range_km;
    std::optional<double> bracket_elevation;  // elevation minus the offset angle
    std::vector<double> sun_times;            // UTC, seconds since 1970-01-01
    // Only where the screens take the site: latitude 0 to 90.
    std::optional<ScreenFigures> screen;
};

enum class FiguresRefusal {
    latitude,             // beyond 90 degrees north or south, or not a number
    longitude,            // not a finite number
    satellite,            // not a finite number
    date,                 // not a date of the calendar
    magnetic_model_date,  // outside the magnetic model's window
    offset,               // not a finite number
};

struct FiguresAnswer {
    std::optional<InstallationFigures> figures;
    FiguresRefusal refusal{};  // when there are none
};

FiguresAnswer installation_figures(const FiguresQuery& query);

}  // namespace orbical
