// --list: the built-in satellites and their orbital positions, as text, JSON or CSV. Pure,
// no I/O.
#pragma once

#include <string>

#include "cli/figures_options.h"

namespace orbical {

// Each form ends with a line end.
std::string satellite_listing(FiguresFormat format);

}  // namespace orbical
