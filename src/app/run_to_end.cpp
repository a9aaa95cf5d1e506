/*
 * Makes a terminal, runs a program on it and turns each ending, a normal return or one of the
 * caught exceptions, into an exit status.
 */
#include "app/run_to_end.h"

#include <cstdio>
#include <exception>
#include <string>

#include "app/run_program.h"
#include "console/program_message.h"
#include "console/text_console.h"
#include "state/program_state.h"
#include "terminal/byte_terminal.h"
#include "terminal/locale_charset.h"

namespace orbical {

int run_to_end(const TerminalMaker& make_terminal, const std::function<void(Terminal&)>& program) {
    try {
        // Owned inside the try, so that unwinding destroys the terminal before a handler writes to
        // standard error.
        const std::unique_ptr<Terminal> terminal = make_terminal();
        program(*terminal);
    } catch (const ProgramEnd&) {
        return 0;
    } catch (const TerminalLost&) {
        return 1;
    } catch (const std::exception& error) {
        const std::string message = program_message(error.what()) + "\n";
        std::fputs(to_locale_text(message).c_str(), stderr);
        return 1;
    }
    return 0;
}

void run_whole_program(Terminal& terminal) {
    ProgramState state(terminal);
    run_program(state);
}

}  // namespace orbical
