// The orbital position entry of an unlisted satellite: an integer and a decimal part.
#pragma once

#include "app/program_state.h"

namespace orbical {

// Edits orbit_int_text and orbit_dec_text, then the action bar; returns its answer, 1-8.
int enter_orbit_position(ProgramState& state);

}  // namespace orbical
