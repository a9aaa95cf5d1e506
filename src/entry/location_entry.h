// The antenna site entry: longitude and latitude, each an integer and a decimal part.
#pragma once

#include <span>

#include "entry/action_bar.h"
#include "entry/field_parts.h"
#include "state/program_state.h"

namespace orbical {

// Edits the four site texts of the state, then the action bar; returns its answer.
Action enter_location(ProgramState& state);

// The screen's four field parts: longitude, then latitude, each integer then decimal. The page
// is told where they stand.
std::span<const FieldPart> location_field_parts();

}  // namespace orbical
