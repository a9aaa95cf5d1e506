// The page's entry: one whole run of the program per call, from the title screen to the
// closing screen, which stays on the page; and a run nobody sees, for the browser to compile
// the program's code before a person's first key.
#include <emscripten.h>

#include <functional>
#include <memory>

#include "app/run_to_end.h"
#include "browser/page_run.h"
#include "browser/warm_up.h"

extern "C" EMSCRIPTEN_KEEPALIVE int orbical_run() {
    using namespace orbical;
    // Both made once, and the run made as the terminal itself: then no call on the way down to
    // the program's key waits but run_to_end's own is under a destructor. In WebAssembly each
    // such call is a round trip through JavaScript (where C++ exceptions are thrown), made
    // again on every key's way back into the program.
    static const TerminalMaker make_run = [] { return std::make_unique<PageRun>(); };
    static const std::function<void(Terminal&)> run = [](Terminal& made) {
        static_cast<PageRun&>(made).run();
    };
    return run_to_end(make_run, run);
}

extern "C" EMSCRIPTEN_KEEPALIVE int orbical_warm_up() {
    return orbical::warm_up();
}
