#include "browser/warm_up.h"

#include <emscripten.h>

#include <algorithm>
#include <array>

#include "app/run_to_end.h"
#include "console/text_console.h"
#include "figures/builtin_satellites.h"

// The page sees the bytes in the module's memory, as they stand until the program goes on.
EM_JS(void, page_warm_up_write, (const char* bytes, int length),
      { Module.page.warmUpWrite(HEAPU8.subarray(bytes, bytes + length)); });

namespace orbical {

namespace {

using namespace std::string_view_literals;

// One line per screen or two; each piece is one key's bytes. The number of a satellite off the
// list is typed between the two halves.
// clang-format off
constexpr auto tour_to_the_satellite = std::to_array({
    // the title, the menu's items and a refusal, the procedure
    " "sv, "E"sv, " "sv, "L"sv, " "sv, "A"sv, " "sv, "Z"sv, "C"sv, "V"sv,
    // the location: typing, the editing keys and their refusals, Escape, Shift+Tab, the bar
    "1"sv, "2"sv, "\x1b[D"sv, "\x7f"sv, "\x1b[3~"sv, "\x1b[F"sv, "\x1b[D"sv, "\x1b[C"sv,
    "\x1b[H"sv, "\t"sv, "\x1b"sv, "\r"sv, "5"sv, "\r"sv, "\x1b[Z"sv, "\r"sv, "\r"sv, "Z"sv, "V"sv,
    // the satellite: refused, refused by the line input, then an unlisted one...
    "0"sv, "\r"sv, "1"sv, ","sv, "2"sv, "\r"sv,
});
constexpr auto tour_from_the_satellite = std::to_array({
    // ... and its results
    "\r"sv, "-"sv, "9"sv, "0"sv, "\r"sv, "\r"sv, "V"sv, " "sv,
    // the worked example, and the way out
    "C"sv, "V"sv, "6"sv, "\r"sv, "\r"sv, "4"sv, "8"sv, "\r"sv, "\r"sv, "V"sv, "3"sv, "\r"sv, " "sv,
    "Q"sv,
});
// clang-format on

constexpr std::size_t decimal_width(int n) {
    return n < 10 ? 1 : 1 + decimal_width(n / 10);
}
constexpr auto other_satellite_digits = [] {
    std::array<char, decimal_width(other_satellite_number)> digits{};
    int n = other_satellite_number;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, n /= 10)
        *digit = static_cast<char>('0' + n % 10);
    return digits;
}();

constexpr auto tour = [] {
    std::array<std::string_view, tour_to_the_satellite.size() + other_satellite_digits.size() +
                                     tour_from_the_satellite.size()>
        keys{};
    auto key = std::copy(tour_to_the_satellite.begin(), tour_to_the_satellite.end(), keys.begin());
    for (const char& digit : other_satellite_digits) *key++ = std::string_view(&digit, 1);
    std::copy(tour_from_the_satellite.begin(), tour_from_the_satellite.end(), key);
    return keys;
}();

}  // namespace

void WarmUpTerminal::send(std::string_view bytes) {
    if (!bytes.empty()) page_warm_up_write(bytes.data(), static_cast<int>(bytes.size()));
}

InputRead WarmUpTerminal::read_input(std::span<char> buffer) {
    if (!key_due_ || pieces_.empty()) return {};
    key_due_ = false;
    const std::string_view piece = pieces_.front();
    pieces_ = pieces_.subspan(1);
    const std::size_t n = std::min(piece.size(), buffer.size());
    std::copy_n(piece.begin(), n, buffer.begin());
    return {n, true};
}

void WarmUpTerminal::wait_for_input(std::optional<Clock::time_point> until, bool input_wanted) {
    if (until) {
        now_ = std::max(now_, *until);
        return;
    }
    if (!input_wanted) return;
    if (pieces_.empty()) throw TerminalLost{};
    key_due_ = true;
}

int warm_up() {
    return run_to_end([] { return std::make_unique<WarmUpTerminal>(tour); }, run_whole_program);
}

}  // namespace orbical
