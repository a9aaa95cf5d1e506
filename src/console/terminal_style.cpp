/*
 * Derives the style from the two strings alone, without querying the terminal. COLORTERM is
 * compared in lower case, TERM exactly as given.
 */
#include "console/terminal_style.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace orbical {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    // The parameter is unsigned because tolower is undefined for the negative values a plain char
    // can hold.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

TerminalStyle style_for(std::string_view term, std::string_view colorterm) {
    TerminalStyle style;
    const std::string colours = lower(colorterm);
    style.truecolor = colours == "truecolor" || colours == "24bit";
    // "linux", and its variants such as "linux-16color".
    style.linux_console = term == "linux" || term.starts_with("linux-");
    style.background_erase = !term.starts_with("screen");
    return style;
}

}  // namespace orbical
