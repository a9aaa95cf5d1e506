#include "cli/figures_batch.h"

#include <array>
#include <optional>
#include <string>

#include "cli/figures_report.h"
#include "cli/joined_text.h"
#include "console/printable.h"
#include "console/program_message.h"

namespace orbical {

namespace {

// The line's comma-separated fields, trimmed; five or more count as too many.
struct Fields {
    std::array<std::string_view, 5> field;
    std::size_t count = 0;
};
Fields fields_of(std::string_view line) {
    Fields f;
    for (std::size_t start = 0; f.count < f.field.size();) {
        const std::size_t comma = line.find(',', start);
        f.field[f.count++] = trimmed(line.substr(start, comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return f;
}

// The line's figures in the chosen form, with a line end, added to out; or why the line is
// refused.
std::optional<std::string> answer_line(FiguresOptions options, std::string_view line,
                                       std::string& out) {
    const Fields parts = fields_of(line);
    const auto& fields = parts.field;
    if (parts.count < 3 || parts.count > 4)
        return joined(
            {"« ", printable(line), " » : une ligne s'écrit lon,lat,pos ou lon,lat,pos,offset"});
    options.typed.longitude = fields[0];
    options.typed.latitude = fields[1];
    options.typed.satellite = fields[2];
    if (parts.count == 4) options.typed.offset = fields[3];
    if (auto wrong = read_site(options.typed, options.query)) return wrong;
    const FiguresAnswer answer = installation_figures(options.query);
    if (!answer.figures)
        return refusal_message(answer.refusal, refused_text(options, answer.refusal));
    if (options.format == FiguresFormat::csv)
        append_figures_csv(out, *answer.figures);
    else
        append_figures_json(out, *answer.figures);
    out += '\n';
    return std::nullopt;
}

}  // namespace

BatchOutput run_batch(const FiguresOptions& options, std::string_view input) {
    BatchOutput out;
    // About 300 bytes of JSON for each line of 20 or so.
    out.lines.reserve(input.size() * 16);
    if (options.format == FiguresFormat::csv) out.lines += figures_csv_header() + "\n";
    std::size_t number = 0;
    for (std::size_t start = 0; start < input.size();) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        std::string_view line = input.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (const auto refusal = answer_line(options, line, out.lines)) {
            out.errors +=
                program_message(joined({"ligne ", std::to_string(number), " : ", *refusal, ".\n"}));
            out.any_refused = true;
        }
    }
    return out;
}

}  // namespace orbical
