// The page's entry: one whole run of the program per call, from the title screen to the
// closing screen, which stays on the page.
#include <emscripten.h>

#include <cstdio>
#include <exception>

#include "console/text_console.h"
#include "web/page_run.h"
#include "web/warm_up.h"

extern "C" EMSCRIPTEN_KEEPALIVE int orbical_run() {
    using namespace orbical;
    try {
        PageRun run;
        run.run();
    } catch (const ProgramEnd&) {
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orbical : %s\n", error.what());
        return 1;
    }
    return 0;
}

// The same run once on a terminal nobody sees, for the browser to compile its code first.
extern "C" EMSCRIPTEN_KEEPALIVE void orbical_warm_up() {
    orbical::warm_up();
}
