// text_to_number on arbitrary texts, checked against what must hold of any reading of a
// leading number: never NaN; what follows a comma never counts; blanks are ignored wherever
// they stand; a sign in front negates; a plain decimal number reads as the C library reads it.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

#include "console/text_to_number.h"
#include "support/invariants.h"

using namespace orbical;
using orbical::fuzz::require;

namespace {

bool ignored(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string without_ignored(const std::string& text) {
    std::string out;
    for (const char c : text)
        if (!ignored(c)) out += c;
    return out;
}

bool same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// The C library's reading of a text that is one plain decimal number and nothing else.
void check_against_strtod(const std::string& text, double value) {
    static const std::regex plain(R"([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([EeDd][+-]?[0-9]+)?)");
    std::string compact = without_ignored(text);
    if (compact.size() > 400 || !std::regex_match(compact, plain)) return;
    for (char& c : compact)
        if (c == 'D' || c == 'd') c = 'E';
    const double expected = std::strtod(compact.c_str(), nullptr);
    // Below the smallest normal value the reading may give 0 instead of a subnormal value.
    if (std::fabs(expected) < 2.2250738585072014e-308)
        require(value == 0.0 || value == expected, "a tiny number read wrongly");
    else
        require(value == expected, "a plain decimal number read differently from strtod");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double value = text_to_number(text);
    require(!std::isnan(value), "text_to_number gave NaN");

    require(same(text_to_number(text + ","), value), "a comma after the text changed the value");
    require(same(text_to_number(text + ",9" + text), value), "text after a comma counted");

    if (text.find('&') == std::string::npos) {
        for (std::size_t at = 0; at <= text.size(); at += 1 + text.size() / 8) {
            const std::string spaced = text.substr(0, at) + " " + text.substr(at);
            require(same(text_to_number(spaced), value), "a blank inside the number counted");
        }
    }

    const auto first = text.find_first_not_of(" \t\n\r");
    if (first != std::string::npos &&
        (std::isdigit(static_cast<unsigned char>(text[first])) || text[first] == '.')) {
        require(same(text_to_number("-" + text), -value), "a minus sign does not negate");
        require(same(text_to_number("+" + text), value), "a plus sign changes the value");
    }

    check_against_strtod(text, value);
    return 0;
}
