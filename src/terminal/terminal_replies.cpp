#include "terminal/terminal_replies.h"

namespace orbical {

std::optional<int> cursor_style_reply(std::string_view text) {
    // Older xterms answer a valid request with 0 rather than 1; an invalid one has no text.
    if (!(text.starts_with("1$r") || text.starts_with("0$r")) || !text.ends_with(" q"))
        return std::nullopt;
    const std::string_view digits = text.substr(3, text.size() - 5);
    if (digits.empty() || digits.size() > 2) return std::nullopt;
    int style = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        style = style * 10 + (c - '0');
    }
    return style;
}

}  // namespace orbical
