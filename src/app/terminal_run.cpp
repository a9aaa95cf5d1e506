/*
 * Checks the sound setting and the terminal before the full-screen program starts; a failed check
 * tells why in one line on standard error and gives status 1, with no AnsiTerminal made.
 */
#include "app/terminal_run.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/run_to_end.h"
#include "audio/sound_choice.h"
#include "console/printable.h"
#include "console/program_message.h"
#include "terminal/ansi_terminal.h"
#include "terminal/locale_charset.h"

namespace orbical {

namespace {

// A message of the program, one line on standard error in the locale's character set.
void tell(std::string_view text) {
    std::fputs(to_locale_text(program_message(text) + "\n").c_str(), stderr);
}

}  // namespace

int run_on_terminal(const std::function<void(Terminal&)>& program) {
    const char* sound_value = std::getenv("ORBICAL_SOUND");
    const auto sound = sound_mode(sound_value ? sound_value : "");
    if (!sound) {
        tell(sound_mode_error(printable(from_locale_text(sound_value))));
        return 1;
    }
    // Both ends must be terminals: a pipe or a file on either one is refused.
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        tell("il faut un terminal interactif d'au moins 80 x 25 caractères.");
        return 1;
    }
    const char* term = std::getenv("TERM");
    if (term != nullptr && std::string_view(term) == "dumb") {
        tell(
            "ce terminal (TERM=dumb) ne sait pas placer le curseur ; il faut un terminal plein "
            "écran d'au moins 80 x 25 caractères.");
        return 1;
    }
    // The lambda refers to the local sound, which is sound because run_to_end calls it before
    // returning.
    return run_to_end([&] { return std::make_unique<AnsiTerminal>(*sound); }, program);
}

}  // namespace orbical
