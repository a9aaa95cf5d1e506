// The page's entry: one whole run of the program per call, from the title screen to the
// closing screen, which stays on the page; and a run nobody sees, for the browser to compile
// the program's code before a person's first key.
#include <emscripten.h>

#include <memory>

#include "app/run_to_end.h"
#include "browser/browser_terminal.h"
#include "browser/page_run.h"
#include "browser/warm_up.h"

extern "C" EMSCRIPTEN_KEEPALIVE int orbical_run() {
    using namespace orbical;
    return run_to_end([] { return std::make_unique<BrowserTerminal>(); },
                      [](Terminal& terminal) { PageRun(terminal).run(); });
}

extern "C" EMSCRIPTEN_KEEPALIVE int orbical_warm_up() {
    return orbical::warm_up();
}
