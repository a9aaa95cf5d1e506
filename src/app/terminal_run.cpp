#include "app/terminal_run.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "app/command_line.h"
#include "audio/sound_choice.h"
#include "console/text_console.h"
#include "terminal/ansi_terminal.h"
#include "terminal/locale_charset.h"

namespace orbical {

namespace {

// A message on standard error, in the locale's character set.
void tell(std::string_view utf8) {
    std::fputs(to_locale_text(utf8).c_str(), stderr);
}

}  // namespace

int run_on_terminal(const std::function<void(Terminal&)>& program) {
    const char* sound_value = std::getenv("ORBICAL_SOUND");
    const auto sound = sound_mode(sound_value ? sound_value : "");
    if (!sound) {
        tell(sound_mode_error(printable(from_locale_text(sound_value))));
        return 1;
    }
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        tell("orbical : il faut un terminal interactif d'au moins 80 x 25 caract\xc3\xa8res.\n");
        return 1;
    }
    const char* term = std::getenv("TERM");
    if (term != nullptr && std::string_view(term) == "dumb") {
        tell(
            "orbical : ce terminal (TERM=dumb) ne sait pas placer le curseur ; il faut un "
            "terminal plein \xc3\xa9"
            "cran d'au moins 80 x 25 caract\xc3\xa8res.\n");
        return 1;
    }
    try {
        AnsiTerminal terminal(*sound);
        program(terminal);
    } catch (const ProgramEnd&) {
        return 0;
    } catch (const TerminalLost&) {
        return 1;
    } catch (const std::exception& error) {
        tell(std::string("orbical : ") + error.what() + "\n");
        return 1;
    }
    return 0;
}

}  // namespace orbical
