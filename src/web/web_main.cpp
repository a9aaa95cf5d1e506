// The page's entry: one whole run of the program per call, from the title screen to the
// closing screen, which stays on the page.
#include <emscripten.h>

#include <memory>

#include "app/run_to_end.h"
#include "web/browser_terminal.h"

extern "C" EMSCRIPTEN_KEEPALIVE int orbical_run() {
    using namespace orbical;
    return run_to_end([] { return std::make_unique<BrowserTerminal>(); }, run_whole_program);
}
