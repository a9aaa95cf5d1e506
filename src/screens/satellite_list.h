// The twelve built-in satellites: the row the list shows for each, and its orbital position.
// Satellite n is entry n - 1. The list screen draws the rows, the satellite selection takes the
// positions.
#pragma once

#include <array>
#include <string_view>

#include "console/cp437.h"

namespace orbical {

struct ListedSatellite {
    // From column 5: number in 5-6, "=" in 8, name from 10, countries in parentheses before
    // 54, position from 55, "degrés" from 61, side from 68.
    std::string_view row;
    float position;  // degrees, east positive
};

// clang-format off
inline constexpr std::array<ListedSatellite, 12> satellite_list{{
    {"1  = Intelsat 5A F15     (Allemagne/USA)          +60   degrés EST"_cpv, 60.0f},
    {"2  = DFS 1          (Allemagne/France/Suisse)     +23.5 degrés EST"_cpv, 23.5f},
    {"3  = ASTRA           (Luxembourg/Angleterre)      +19.2 degrés EST"_cpv, 19.2f},
    {"4  = Eutelsat 1 F1         (Norvège)              +16   degrés EST"_cpv, 16.0f},
    {"5  = Eutelsat 2 F1   (France/Royaume Uni/..)      +13   degrés EST"_cpv, 13.0f},
    {"6  = Eutelsat 1 F5    (Allemagne/Italie/..)       +10   degrés EST"_cpv, 10.0f},
    {"7  = Intelsat 5 F12      (Norvège/Suède)          -1    degré  OUEST"_cpv, -1.0f},
    {"8  = Telecom 1c-F3r      (France/Italie)          -5    degrés OUEST"_cpv, -5.0f},
    {"9  = TDF 1/2                (France)              -19   degrés OUEST"_cpv, -19.0f},
    {"10 = TV-SAT 2       (Allemagne/Autriche/Suisse)   -19   degrés OUEST"_cpv, -19.0f},
    {"11 = Intelsat 5A F11    (Royaume Uni/USA)         -27.5 degrés OUEST"_cpv, -27.5f},
    {"12 = Marco Polo 1         (Royaume Uni)           -31   degrés OUEST"_cpv, -31.0f},
}};
// clang-format on

}  // namespace orbical
