/*
 * Cuts, searches and overwrites texts by 1-based positions. clamp_to brings counts into 0 to the
 * text's size before they reach substr, so out-of-range ones give shorter or empty results instead
 * of exceptions.
 */
#include "console/text_ops.h"

#include <algorithm>

namespace orbical {

namespace {
// Counts and positions from callers, kept within the text.
std::size_t clamp_to(std::string_view text, int n) {
    // Negative counts become 0 before the cast; otherwise -1 would turn into a huge size and
    // select the whole text.
    return std::min(static_cast<std::size_t>(std::max(n, 0)), text.size());
}
}  // namespace

int find_text(std::string_view text, std::string_view part) {
    // Without this, an empty part would be found at position 1 of an empty text.
    if (text.empty()) return 0;
    const auto at = text.find(part);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

std::string left_part(std::string_view text, int count) {
    return std::string(text.substr(0, clamp_to(text, count)));
}

std::string right_part(std::string_view text, int count) {
    return std::string(text.substr(text.size() - clamp_to(text, count)));
}

std::string mid_part(std::string_view text, int start) {
    return mid_part(text, start, text_length(text));
}

std::string mid_part(std::string_view text, int start, int count) {
    // For "ABCDEF", start 3 and count 2, from is 2 and the result "CD". A start below 1 reads from
    // the first character.
    const auto from = clamp_to(text, start - 1);
    return std::string(text.substr(from, clamp_to(text, count)));
}

void overwrite_part(std::string& text, int start, std::string_view source) {
    overwrite_part(text, start, text_length(source), source);
}

void overwrite_part(std::string& text, int start, int count, std::string_view source) {
    if (start < 1 || start > text_length(text)) return;
    const auto from = static_cast<std::size_t>(start - 1);
    // For "ABCDE", start 4 and source "xyz", only 2 cells are left, so n is 2 and the text becomes
    // "ABCxy".
    const auto n = std::min(clamp_to(source, count), text.size() - from);
    text.replace(from, n, source.substr(0, n));
}

std::string repeat_char(int count, std::string_view text) {
    return text.empty() ? std::string() : std::string(std::max(count, 0), text.front());
}

std::string blanks(int count) {
    return repeat_char(count, " ");
}

std::string char_text(int code) {
    return std::string(1, static_cast<char>(code & 0xFF));
}

int char_code(std::string_view text) {
    // The cast keeps codes 128 to 255 positive where char is signed.
    return text.empty() ? 0 : static_cast<unsigned char>(text.front());
}

int text_length(std::string_view text) {
    return static_cast<int>(text.size());
}

}  // namespace orbical
