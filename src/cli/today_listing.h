// --list --today and --visible: today's satellites, all of them or those above a site's
// horizon, as text, JSON or CSV, each with the table's date. Pure, no I/O.
#pragma once

#include <string>

#include "cli/figures_options.h"

namespace orbical {

// Each form ends with a line end.
std::string today_listing(FiguresFormat format);
std::string visible_listing(double latitude, double longitude, FiguresFormat format);

}  // namespace orbical
