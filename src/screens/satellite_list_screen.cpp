#include "screens/satellite_list_screen.h"

namespace orbical {

void draw_satellite_list(ProgramState&) {}

}  // namespace orbical
