// The last degrees, all for one site and satellite: today's satellite at the position, the
// neighbours a dish may find instead, the obstacle line, the beam and the sweep, and on
// request the polar mount and its motor, and a second LNB. Pure, no I/O.
#pragma once

#include <optional>
#include <vector>

#include "figures/beam_sweep.h"
#include "figures/neighbours.h"
#include "figures/polar_mount.h"
#include "figures/second_lnb.h"
#include "figures/today_satellites.h"

namespace orbical {

struct LastDegreesQuery {
    double latitude = 0.0, longitude = 0.0;  // degrees, north and east positive
    double satellite = 0.0;                  // the orbital position, degrees east
    double dish_cm = default_dish_cm;        // above 0
    std::optional<double> obstacle_m;        // a distance beside obstacle_distances_m
    bool motor = false;
    std::optional<double> second;  // the second LNB's satellite, degrees east
};

struct ObstacleHeight {
    double distance_m, height_m;
};

struct SecondSatellite {
    double position;                  // degrees east
    const TodaySatellite* satellite;  // today's satellite there, if any
    double elevation;                 // as seen from the site; below 0 behind the earth
    SecondLnb lnb;
};

struct LastDegrees {
    const TodaySatellite* satellite;  // today's satellite at the position, if any
    std::vector<Neighbour> neighbours;
    std::vector<ObstacleHeight> obstacles;  // the usual distances, then the one asked for
    BeamSweep sweep;
    std::optional<PolarMount> mount;  // with the motor
    std::optional<MotorTurn> motor;
    std::optional<SecondSatellite> second;
};

LastDegrees last_degrees(const LastDegreesQuery& query);

// The beam and the sweep, and the second LNB when one is asked for, alone (no neighbours, no
// obstacles, no motor): for a batch's line, which asks for nothing else.
LastDegrees sweep_and_second(const LastDegreesQuery& query);

}  // namespace orbical
