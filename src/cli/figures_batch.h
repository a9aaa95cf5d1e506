// --batch: one site a line, "lon,lat,pos[,offset]", one output line for each. Pure, no I/O.
#pragma once

#include <string>
#include <string_view>

#include "cli/figures_options.h"

namespace orbical {

struct BatchOutput {
    std::string lines;   // json lines, or csv under its header
    std::string errors;  // one French line for each refused input line, with its number
    bool any_refused = false;
};

// options: the format (json or csv), the date and the offset for lines without their own.
BatchOutput run_batch(const FiguresOptions& options, std::string_view input);

}  // namespace orbical
