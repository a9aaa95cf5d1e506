// The orbital position entry of an unlisted satellite: an integer and a decimal part.
#pragma once

#include <span>

#include "entry/action_bar.h"
#include "entry/field_parts.h"
#include "state/program_state.h"

namespace orbical {

// Edits orbit_int_text and orbit_dec_text, then the action bar; returns its answer.
Action enter_orbit_position(ProgramState& state);

// The screen's two field parts, integer then decimal.
std::span<const FieldPart> orbit_field_parts();

}  // namespace orbical
