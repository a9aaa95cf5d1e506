// --batch on arbitrary input, checked against what must hold of any batch: every record
// carries its line's number, in order, and a refused one is also reported by that number;
// the output is one JSON object a line and the errors one French line each, and neither
// carries a control character; the status says whether a line was refused; a plain decimal
// number reads as the C library reads it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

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
        require((out.status != 0) == !out.errors.empty(), "the status and the errors disagree");

        // The records' numbers, and which were refused.
        std::vector<std::size_t> numbers, refused;
        std::size_t start = 0;
        if (format == FiguresFormat::csv) start = out.lines.find('\n') + 1;  // the header
        while (start < out.lines.size()) {
            const std::size_t end = out.lines.find('\n', start);
            require(end != std::string::npos, "an output line without its line end");
            const std::string_view line(out.lines.data() + start, end - start);
            require(!has_control(line), "a control character in the output");
            const std::string_view prefix = format == FiguresFormat::json ? "{\"line\":" : "";
            require(line.substr(0, prefix.size()) == prefix, "a record without its line number");
            numbers.push_back(
                std::strtoul(std::string(line.substr(prefix.size())).c_str(), nullptr, 10));
            if (format == FiguresFormat::json) {
                require(line.back() == '}', "an output line that is not one object");
                if (line.find(",\"error\":{\"code\":") != std::string_view::npos)
                    refused.push_back(numbers.back());
            }
            require(numbers.size() == 1 || numbers.back() > numbers[numbers.size() - 2],
                    "the records out of order");
            start = end + 1;
        }
        std::vector<std::size_t> reported;
        for (std::size_t at = 0; at < out.errors.size();) {
            const std::size_t end = out.errors.find('\n', at);
            require(end != std::string::npos, "an error line without its line end");
            const std::string_view line(out.errors.data() + at, end - at);
            require(!has_control(line), "a control character in an error line");
            constexpr std::string_view prefix = "orbical : ligne ";
            require(line.substr(0, prefix.size()) == prefix, "an error line without its number");
            reported.push_back(
                std::strtoul(std::string(line.substr(prefix.size())).c_str(), nullptr, 10));
            at = end + 1;
        }
        // A header that cannot be read is told as well, and stops the batch.
        if (format == FiguresFormat::json && out.status != 2)
            require(reported == refused, "a refused record not reported, or the other way");
        require(numbers.empty() || numbers.back() <= lines_in(input),
                "a record for a line that is not there");
    }
    return 0;
}
