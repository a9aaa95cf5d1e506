// What the terminal says about itself when asked at the take-over: the cursor style it showed
// and whether the kitty keyboard protocol is on. The key decoder reads the replies out of the
// bytes the terminal sends; the answer to the primary device attributes comes last, as every
// terminal answers that.
#pragma once

#include <optional>
#include <string_view>

namespace orbical {

struct TerminalReplies {
    // DECSCUSR's number for the cursor shown before the take-over, when the terminal told it.
    std::optional<int> cursor_style;
    // The kitty keyboard protocol's disambiguation is on: keys come in its forms.
    bool kitty_keys = false;
    // The primary device attributes came: no other reply is still on its way.
    bool complete = false;
};

// The cursor style in the text of a DECRQSS reply for DECSCUSR (what comes between DCS and
// ST: "1$r2 q"); nothing for any other string.
std::optional<int> cursor_style_reply(std::string_view text);

}  // namespace orbical
