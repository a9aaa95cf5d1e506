// The cells of a pane captured with its colours (capture-pane -p -e): each cell's glyph and
// the colours tmux holds for it.
#pragma once

#include <string>
#include <vector>

namespace orbical::e2e {

struct PaneCell {
    std::string glyph;  // UTF-8
    // "default", "ansi:N" (SGR 30-37 / 40-47), "bright:N" (90-97 / 100-107) or "rgb:R,G,B".
    std::string foreground = "default";
    std::string background = "default";
};

// One vector of cells per row, from the capture's text.
std::vector<std::vector<PaneCell>> pane_cells(const std::string& capture_with_escapes);

}  // namespace orbical::e2e
