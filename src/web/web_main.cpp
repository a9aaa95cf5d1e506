// The page's entry: one whole run of the program per call, from the title screen to the
// closing screen, which stays on the page.
#include <emscripten.h>

#include <cstdio>
#include <exception>

#include "app/run_program.h"
#include "console/text_console.h"
#include "state/program_state.h"
#include "web/browser_terminal.h"

extern "C" EMSCRIPTEN_KEEPALIVE int orbical_run() {
    using namespace orbical;
    try {
        BrowserTerminal terminal;
        ProgramState state(terminal);
        run_program(state);
    } catch (const ProgramEnd&) {
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orbical : %s\n", error.what());
        return 1;
    }
    return 0;
}
