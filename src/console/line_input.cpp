#include "console/text_console.h"

// Placeholder until line input lands.
namespace orbical {

std::string TextConsole::read_line() {
    write_text("? ");
    return {};
}

}  // namespace orbical
