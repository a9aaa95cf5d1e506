/*
 * Turns the lines of a batch into figures, one site per line: each is split at its commas, read
 * into a copy of the options, computed, and written as CSV or JSON. A line that cannot be used
 * becomes a numbered message among the errors, and the lines after it are still handled.
 */
#include "app/figures_batch.h"

#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/figures_report.h"

namespace orbical {

namespace {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string_view> fields_of(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        // Empty fields are kept, so "5,,2" gives three with a blank middle, and an empty line
        // gives one, too few to be accepted.
        fields.push_back(trimmed(line.substr(start, comma - start)));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

// The line's figures in the chosen form, or why the line is refused.
struct LineAnswer {
    std::string output;
    std::string refusal;
};

// Takes the options by value: the site and offset of one line must not carry over to the next.
LineAnswer answer_line(FiguresOptions options, std::string_view line) {
    const std::vector<std::string_view> fields = fields_of(line);
    if (fields.size() < 3 || fields.size() > 4)
        return {
            {},
            "« " + printable(line) + " » : une ligne s'écrit lon,lat,pos ou lon,lat,pos,offset"};
    options.typed.longitude = fields[0];
    options.typed.latitude = fields[1];
    options.typed.satellite = fields[2];
    if (fields.size() == 4) options.typed.offset = fields[3];
    if (const auto wrong = read_site(options.typed, options.query)) return {{}, *wrong};
    const FiguresAnswer answer = installation_figures(options.query);
    if (!answer.figures)
        return {{}, refusal_message(answer.refusal, refused_text(options, answer.refusal))};
    return {options.format == FiguresFormat::csv ? figures_csv(*answer.figures)
                                                 : figures_json(*answer.figures),
            {}};
}

}  // namespace

BatchOutput run_batch(const FiguresOptions& options, std::string_view input) {
    BatchOutput out;
    if (options.format == FiguresFormat::csv) out.lines = figures_csv_header() + "\n";
    std::size_t number = 0;
    for (std::size_t start = 0; start < input.size();) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        std::string_view line = input.substr(start, end - start);
        // Steps past the line end; a final line end therefore adds no empty line, and a last line
        // without one is still read.
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const LineAnswer answer = answer_line(options, line);
        // An empty refusal is the mark of success, so every refusal needs a text.
        if (answer.refusal.empty()) {
            out.lines += answer.output;
            out.lines += '\n';
        } else {
            out.errors +=
                "orbical : ligne " + std::to_string(number) + " : " + answer.refusal + ".\n";
            out.any_refused = true;
        }
    }
    return out;
}

}  // namespace orbical
