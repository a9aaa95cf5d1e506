/*
 * Gathers the figures for one site and satellite around the elevation that dish_geometry gives.
 * last_degrees starts from the result of sweep_and_second and fills in the satellite, the
 * neighbours, the obstacles and, on request, the motor.
 */
#include "figures/last_degrees.h"

#include "figures/dish_geometry.h"
#include "figures/obstacle_line.h"

namespace orbical {

LastDegrees sweep_and_second(const LastDegreesQuery& q) {
    const DishGeometry aim = dish_geometry(q.latitude, q.longitude, q.satellite);
    // Zeroed, so satellite stays null and the lists empty when a caller stops at this function.
    LastDegrees d{};
    // The sweep comes before the second LNB, whose placing needs the beam width.
    d.sweep = beam_sweep(q.dish_cm, aim.elevation);
    if (q.second) {
        const DishGeometry other = dish_geometry(q.latitude, q.longitude, *q.second);
        d.second =
            SecondSatellite{*q.second, today_satellite_at(*q.second), other.elevation,
                            second_lnb({aim.azimuth, aim.elevation},
                                       {other.azimuth, other.elevation}, d.sweep.beam_width)};
    }
    return d;
}

LastDegrees last_degrees(const LastDegreesQuery& q) {
    const DishGeometry aim = dish_geometry(q.latitude, q.longitude, q.satellite);
    LastDegrees d = sweep_and_second(q);
    d.satellite = today_satellite_at(q.satellite);
    d.neighbours = neighbours(q.latitude, q.longitude, q.satellite);
    for (const double distance : obstacle_distances_m)
        d.obstacles.push_back({distance, obstacle_height_m(distance, aim.elevation)});
    // Appended last, even when it repeats one of the usual distances.
    if (q.obstacle_m)
        d.obstacles.push_back({*q.obstacle_m, obstacle_height_m(*q.obstacle_m, aim.elevation)});
    if (q.motor) {
        d.mount = polar_mount(q.latitude);
        d.motor = motor_turn(q.latitude, q.longitude, q.satellite);
    }
    return d;
}

}  // namespace orbical
