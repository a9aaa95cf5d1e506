#include "terminal/terminal_style.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace orbical {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

TerminalStyle style_for(std::string_view term, std::string_view colorterm, std::string_view sty) {
    TerminalStyle style;
    const std::string colours = lower(colorterm);
    // GNU screen drops 24-bit colours, and passes on a COLORTERM set outside it.
    const bool screen = term.starts_with("screen") || !sty.empty();
    style.truecolor = !screen && (colours == "truecolor" || colours == "24bit");
    // "linux", and its variants such as "linux-16color".
    style.linux_console = term == "linux" || term.starts_with("linux-");
    style.background_erase = !screen;
    return style;
}

}  // namespace orbical
