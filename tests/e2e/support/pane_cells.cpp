/*
 * Turns captured terminal text with SGR colour sequences into rows of coloured cells. One pass
 * over the bytes keeps a current pen: an SGR sequence changes it through parameters and apply_sgr,
 * and each character is stored as a copy of the pen with its glyph filled in. Other CSI sequences
 * are skipped.
 */
#include "support/pane_cells.h"

#include <cctype>

namespace orbical::e2e {

namespace {

std::vector<int> parameters(const std::string& text) {
    std::vector<int> out;
    std::string number;
    // The added ';' closes the last number. An empty field counts as 0, so "1;;31" gives 1, 0, 31
    // and an empty text gives a single 0, a reset.
    for (const char c : text + ';') {
        if (c == ';' || c == ':') {
            out.push_back(number.empty() ? 0 : std::stoi(number));
            number.clear();
        } else {
            number += c;
        }
    }
    return out;
}

void apply_sgr(const std::vector<int>& p, PaneCell& pen) {
    for (std::size_t k = 0; k < p.size(); ++k) {
        const int v = p[k];
        if (v == 0) {
            pen.foreground = pen.background = "default";
        } else if ((v == 38 || v == 48) && k + 1 < p.size()) {
            std::string& target = v == 38 ? pen.foreground : pen.background;
            if (p[k + 1] == 2 && k + 4 < p.size()) {
                target = "rgb:" + std::to_string(p[k + 2]) + "," + std::to_string(p[k + 3]) + "," +
                         std::to_string(p[k + 4]);
                // Skips the operands, which would otherwise be read as codes of their own: in
                // 38;2;31;0;0 the 31 would set the foreground and the 0 reset both colours.
                k += 4;
            } else if (p[k + 1] == 5 && k + 2 < p.size()) {
                target = "index:" + std::to_string(p[k + 2]);
                k += 2;
            }
        } else if (v >= 30 && v <= 37) {
            pen.foreground = "ansi:" + std::to_string(v - 30);
        } else if (v >= 90 && v <= 97) {
            pen.foreground = "bright:" + std::to_string(v - 90);
        } else if (v == 39) {
            pen.foreground = "default";
        } else if (v >= 40 && v <= 47) {
            pen.background = "ansi:" + std::to_string(v - 40);
        } else if (v >= 100 && v <= 107) {
            pen.background = "bright:" + std::to_string(v - 100);
        } else if (v == 49) {
            pen.background = "default";
        }
    }
}

}  // namespace

std::vector<std::vector<PaneCell>> pane_cells(const std::string& capture) {
    std::vector<std::vector<PaneCell>> rows(1);
    PaneCell pen;  // the colours carry on from row to row
    for (std::size_t i = 0; i < capture.size();) {
        const unsigned char c = static_cast<unsigned char>(capture[i]);
        if (c == '\x1b' && i + 1 < capture.size() && capture[i + 1] == '[') {
            std::size_t j = i + 2;
            while (j < capture.size() && !std::isalpha(static_cast<unsigned char>(capture[j]))) ++j;
            if (j < capture.size() && capture[j] == 'm')
                apply_sgr(parameters(capture.substr(i + 2, j - i - 2)), pen);
            i = j + 1;
        } else if (c == '\n') {
            rows.emplace_back();
            ++i;
        } else {
            // The lead byte gives the UTF-8 length: 0xC3 is below 0xE0, so two bytes make one
            // cell.
            const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            PaneCell cell = pen;
            cell.glyph = capture.substr(i, length);
            rows.back().push_back(cell);
            i += length;
        }
    }
    // A final newline has opened a row that holds nothing; blank rows before it stay.
    if (rows.back().empty()) rows.pop_back();
    return rows;
}

}  // namespace orbical::e2e
