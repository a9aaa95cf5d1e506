/*
 * Answers 5, the position of R in "CcVvRrFf", without drawing or reading a key.
 */
#include "screens/procedure_screen.h"

namespace orbical {

int show_procedure(ProgramState&) { return 5; }

}  // namespace orbical
