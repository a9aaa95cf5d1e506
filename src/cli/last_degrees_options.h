// --dish, --obstacle, --motor and --second as typed, read into the last degrees' choices.
// Pure, no I/O.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "figures/last_degrees.h"

namespace orbical {

struct LastDegreesTexts {
    std::optional<std::string_view> dish, obstacle, second;
    bool motor = false;
};

// The bounds a dish's diameter and an obstacle's distance are taken within.
constexpr double smallest_dish_cm = 10.0, largest_dish_cm = 1000.0;
constexpr double farthest_obstacle_m = 10000.0;

// Into query (its site and satellite left as they are); what to say of a value refused
// (without "orbical : " or line end).
std::optional<std::string> read_last_degrees(const LastDegreesTexts& typed,
                                             LastDegreesQuery& query);

}  // namespace orbical
