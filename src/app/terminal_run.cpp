/*
 * Checks the sound setting, then the terminal, and only then hands over to run_to_end. A refusal
 * returns 1 before any terminal object is made.
 */
#include "app/terminal_run.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/command_line.h"
#include "app/run_to_end.h"
#include "audio/sound_choice.h"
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
    // An unset variable becomes "", since a string_view cannot be built from a null pointer. That
    // value is accepted, so sound_value is not null in the refusal below.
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
    // Capturing sound by reference is enough: run_to_end calls the maker before it returns.
    return run_to_end([&] { return std::make_unique<AnsiTerminal>(*sound); }, program);
}

}  // namespace orbical
