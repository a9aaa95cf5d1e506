#include "app/pointing_sequence.h"

namespace orbical {

void run_pointing_sequence(ProgramState&) {}

}  // namespace orbical
