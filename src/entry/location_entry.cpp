#include "entry/location_entry.h"

namespace orbical {

int enter_location(ProgramState&) { return 5; }

}  // namespace orbical
