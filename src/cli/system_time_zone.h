// A time zone of the system's zone database (Europe/Paris), for the sun's moments in local
// time: the C library reads it through TZ.
#pragma once

#include <optional>
#include <string_view>

#include "cli/figures_report.h"

namespace orbical {

// The zone of that name, or none when the database has no such zone. Sets TZ for the whole
// program: one zone a run.
std::optional<MomentZone> system_time_zone(std::string_view name);

}  // namespace orbical
