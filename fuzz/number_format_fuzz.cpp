// The number writers on arbitrary values: the free form of both precisions, numeric fields
// of every shape the template language allows, string fields, the results screen's
// templates, and the console writing them at any cursor position. What is written must read
// back as the value, within the rounding the form allows, in the width the field has.
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/number_format.h"
#include "console/text_console.h"
#include "support/fuzz_input.h"
#include "support/invariants.h"

using namespace orbical;
using orbical::fuzz::FuzzInput;
using orbical::fuzz::require;

namespace {

// The results screen's two templates: literal text, a field in radians, one in degrees.
constexpr auto longitude_line =
    "          Longitude de la position de réception --- #.###    ###.##"_cp;
constexpr auto latitude_line =
    "          Latitude de la position de réception ---- #.###    ###.##"_cp;

// The number a written text stands for, read by the C library in extended precision, so that
// a value rounded up past the largest double still reads.
long double reading(std::string text) {
    for (char& c : text)
        if (c == 'D') c = 'E';
    return std::strtold(text.c_str(), nullptr);
}

template <typename Value>
void check_free_form(Value value) {
    constexpr bool single = sizeof(Value) == sizeof(float);
    constexpr int precision = single ? 7 : 16;
    const std::string out = free_form(value);
    require(!out.empty(), "an empty free form");
    if (!std::isfinite(value)) return;  // never written by the program; shown as a word

    require(out[0] == (value < 0 ? '-' : ' '), "the free form's sign character is wrong");
    require(out.size() <= precision + 7u, "a free form longer than its digits allow");
    require(out.find(single ? 'D' : 'E') == std::string::npos, "the wrong exponent letter");

    // Rounded to P significant digits, half up, after the 16-digit rounding of the value.
    const long double magnitude = std::fabs(static_cast<long double>(value));
    const long double tolerance = magnitude * (single ? 5e-7L + 1e-15L : 5.1e-16L);
    require(std::fabs(reading(out) - value) <= tolerance,
            "the free form does not read back as the value");

    if (magnitude >= 0.1 && magnitude <= std::pow(10.0, precision) - 1) {
        require(out.find_first_of("ED") == std::string::npos,
                "a value of ordinary size written in exponent form");
        if (magnitude == std::trunc(magnitude)) {
            const std::string digits = std::to_string(static_cast<long long>(magnitude));
            require(out.substr(1) == digits, "a whole number not written as its digits");
        }
    }
}

void check_numeric_field(FuzzInput& in) {
    // Every field shape: i positions before the point, f after it, at most 24 cells.
    const bool point = in.byte() & 1;
    const int before = in.in_range(point ? 0 : 1, point ? 23 : 24);
    const int after = point ? in.in_range(before == 0 ? 1 : 0, 23 - before) : 0;
    const std::string field =
        std::string(before, '#') + (point ? "." + std::string(after, '#') : "");
    const int cells = before + after + (point ? 1 : 0);
    const double value = (in.byte() & 1) ? static_cast<double>(in.any_float()) : in.any_double();

    const std::string out = format_template(field, {value});
    if (!std::isfinite(value)) return;  // never written by the program
    // The value may round up at the f-th place: half a unit there, and the 16-digit rounding.
    const long double tolerance = 0.5L * std::pow(10.0L, -after) + std::fabs(value) * 2e-15L;
    const bool overflow = !out.empty() && out[0] == '%';
    const std::string number = overflow ? out.substr(1) : out;
    require(std::fabs(reading(number) - value) <= tolerance,
            "a numeric field does not read back as the value");
    if (!overflow) {
        require(static_cast<int>(out.size()) == cells, "a numeric field of the wrong width");
        // A zero stands before the point when there is room for it; the minus sign may take
        // its place only when it is the field's one position.
        if (before >= 1) {
            const char last = out[before - 1];
            require(std::isdigit(static_cast<unsigned char>(last)) || (last == '-' && before == 1),
                    "no digit before the point");
        }
    } else {
        require(static_cast<int>(number.size()) > cells, "a '%' on a value that fits");
        // Laid out with the positions it needs: no blank and no leading zero.
        require(number[0] != ' ' && number[0] != '0' && number.rfind("-0", 0) != 0,
                "an overflowing field laid out wider than it needs");
    }
}

void check_string_field(FuzzInput& in) {
    const int width = in.in_range(1, 24);
    const std::string field = width == 1 ? "!" : "\\" + std::string(width - 2, ' ') + "\\";
    const std::string text = in.text(40);
    std::string expected = text.substr(0, width);
    expected.resize(width, ' ');
    require(format_template(field, {text}) == expected, "a string field not filled to its width");
}

// Literals are written as they stand around the fields, and values beyond the last field
// start the template again.
void check_templates(FuzzInput& in) {
    const double radians = in.any_float();
    const double degrees = in.any_float();
    for (const std::string_view line : {longitude_line.view(), latitude_line.view()}) {
        const std::size_t first = line.find('#');
        const std::string expected = std::string(line.substr(0, first)) +
                                     format_template("#.###", {radians}) + "    " +
                                     format_template("###.##", {degrees});
        require(format_template(line, {radians, degrees}) == expected,
                "a results line is not its literals and its two fields");
    }
    require(format_template("#.###", {radians, degrees}) ==
                format_template("#.###", {radians}) + format_template("#.###", {degrees}),
            "a template used again does not repeat");
}

// The console writes any of them anywhere without leaving the screen.
void check_console(FuzzInput& in) {
    test::ScriptedTerminal terminal;
    TextConsole console(terminal);
    console.move_cursor(in.in_range(1, 25), in.in_range(1, 80));
    for (int n = 0; n < 4 && !in.empty(); ++n) {
        switch (in.byte() % 3) {
            case 0:
                console.write_number(in.any_float());
                break;
            case 1:
                console.write_number(in.any_double());
                break;
            default:
                console.write_formatted(longitude_line, {in.any_float(), in.any_float()},
                                        in.byte() & 1);
        }
        fuzz::check_frame(console.frame());
        require(console.cursor_row() >= 1 && console.cursor_row() <= 25 &&
                    console.cursor_column() >= 1 && console.cursor_column() <= 81,
                "the console's cursor left the screen");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    switch (in.byte() % 6) {
        case 0:
            check_free_form(in.any_float());
            break;
        case 1:
            check_free_form(in.any_double());
            break;
        case 2:
            check_numeric_field(in);
            break;
        case 3:
            check_string_field(in);
            break;
        case 4:
            check_templates(in);
            break;
        default:
            check_console(in);
    }
    return 0;
}
