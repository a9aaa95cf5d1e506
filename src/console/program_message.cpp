/*
 * Puts the fixed prefix before the text, reserving the full length first so that appending never
 * reallocates.
 */
#include "console/program_message.h"

namespace orbical {

std::string program_message(std::string_view text) {
    constexpr std::string_view prefix = "orbical : ";
    std::string message;
    message.reserve(prefix.size() + text.size());
    message += prefix;
    message += text;
    return message;
}

}  // namespace orbical
