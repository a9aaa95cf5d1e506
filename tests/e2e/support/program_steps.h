// Steps through the program's screens in a pane, as a user does.
#pragma once

#include "support/tmux_session.h"

namespace orbical::e2e {

// From the title through the menu (c) and the procedure (V) to the location entry screen,
// its longitude's integer part open. Fails (fatally) if a screen does not come.
void open_location_screen(TmuxSession& session);

}  // namespace orbical::e2e
