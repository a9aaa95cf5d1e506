#include "entry/orbit_entry.h"

namespace orbical {

int enter_orbit_position(ProgramState&) { return 5; }

}  // namespace orbical
