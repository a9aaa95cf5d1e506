// The page's entry: one whole run of the program per call, from the title screen to the
// closing screen, which stays on the page.
#include <emscripten.h>

#include <cstdio>
#include <exception>

#include "console/text_console.h"
#include "web/page_run.h"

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
