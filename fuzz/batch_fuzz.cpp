// --batch on arbitrary input, checked against what must hold of any batch: every input line
// is either written or reported, in order, by its number; the output is one JSON object a
// line and the errors one French line each, and neither carries a control character; the
// status says whether a line was refused; a plain decimal number reads as the C library reads
// it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/figures_batch.h"
#include "cli/figures_options.h"
#include "support/require.h"

using namespace orbical;
using orbical::fuzz::require;

namespace {

std::size_t lines_in(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t start = 0; start < text.size(); ++count) {
        const std::size_t end = text.find('\n', start);
        start = end == std::string_view::npos ? text.size() : end + 1;
    }
    return count;
}

bool has_control(std::string_view line) {
    for (const char c : line) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 || code == 0x7f) return true;
    }
    return false;
}

// Digits with at most one full stop and a sign: the fast reading must be the exact one.
void check_decimals(std::string_view input) {
    std::size_t start = 0;
    while (start <= input.size()) {
        const std::size_t end = input.find_first_of(",\n", start);
        const std::string_view field =
            input.substr(start, (end == std::string_view::npos ? input.size() : end) - start);
        if (const auto value = parse_decimal(field)) {
            const std::string copy(field);
            require(*value == std::strtod(copy.c_str(), nullptr),
                    "a decimal number read differently from strtod");
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    check_decimals(input);
    for (const FiguresFormat format : {FiguresFormat::json, FiguresFormat::csv}) {
        FiguresOptions options;
        options.format = format;
        options.query.date = {2026, 6, 21};
        const BatchOutput out = run_batch(options, input);
        require(out.any_refused == !out.errors.empty(), "the status and the errors disagree");

        std::size_t written = 0, reported = 0, last_number = 0;
        for (std::size_t start = 0; start < out.lines.size(); ++written) {
            const std::size_t end = out.lines.find('\n', start);
            require(end != std::string::npos, "an output line without its line end");
            const std::string_view line(out.lines.data() + start, end - start);
            require(!has_control(line), "a control character in the output");
            if (format == FiguresFormat::json)
                require(line.substr(0, 11) == "{\"azimuth\":" && line.back() == '}',
                        "an output line that is not the figures' object");
            start = end + 1;
        }
        if (format == FiguresFormat::csv) --written;  // the header
        for (std::size_t start = 0; start < out.errors.size(); ++reported) {
            const std::size_t end = out.errors.find('\n', start);
            require(end != std::string::npos, "an error line without its line end");
            const std::string_view line(out.errors.data() + start, end - start);
            require(!has_control(line), "a control character in an error line");
            constexpr std::string_view prefix = "orbical : ligne ";
            require(line.substr(0, prefix.size()) == prefix, "an error line without its number");
            const std::size_t number =
                std::strtoul(std::string(line.substr(prefix.size())).c_str(), nullptr, 10);
            require(number > last_number, "the errors out of order");
            last_number = number;
            start = end + 1;
        }
        require(last_number <= lines_in(input), "an error for a line that is not there");
        require(written + reported == lines_in(input), "a line neither written nor reported");
    }
    return 0;
}
