// --batch: one site a line, "lon,lat,pos[,offset]" or the columns a header names, and one
// record for each in order, which carries its input and its figures or its error. Read a
// line at a time, so that each answer can go out as soon as its line came in. Pure, no I/O.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_last_degrees.h"
#include "cli/figures_options.h"
#include "cli/figures_report.h"

namespace orbical {

class FiguresBatch {
public:
    // options: the format (json or csv), the date, the offset and the sun for lines without
    // their own; zone: how the sun's moments are told.
    FiguresBatch(const FiguresOptions& options, MomentZone zone);

    // What the output begins with (the CSV header and its line end, with the columns known
    // so far), or nothing.
    std::string start() const;

    // One line of input without its line end: its record, with a line end, added to out, and
    // for a refused line its French message, with a line end, to errors. A blank line or a
    // comment (#) is no record, nor is a first line of column names.
    void read_line(std::string_view line, std::string& out, std::string& errors);

    // As read_line, the output begun with start() once the columns are known (at the first
    // line that is neither blank nor a comment, which may name them); end begins it when no
    // line did. How a whole input is read.
    void take_line(std::string_view line, std::string& out, std::string& errors);
    void end(std::string& out);

    bool any_refused() const { return any_refused_; }
    // A header that cannot be read (an unknown column, a missing one) stops the batch; its
    // message goes to errors like a refused line's.
    bool stopped() const { return stopped_; }
    // The exit status so far: 2 once stopped, 1 once a line was refused, else 0.
    int status() const { return stopped_ ? 2 : any_refused_ ? 1 : 0; }

private:
    enum class Column { longitude, latitude, position, date, offset, dish, second };
    // Why the names cannot be read, if they cannot.
    std::optional<std::string> read_header(const std::vector<std::string>& names);
    void answer(const std::vector<std::string>& fields, std::string_view line, std::string& out,
                std::string& errors);

    FiguresOptions options_;
    MomentZone zone_;
    std::size_t number_ = 0;
    bool first_record_ = true;
    std::vector<Column> columns_{Column::longitude, Column::latitude, Column::position,
                                 Column::offset};
    bool named_ = false;
    bool any_refused_ = false;
    bool stopped_ = false;
    bool begun_ = false;
    // The dish sizes and second satellites, for the lines that ask for them only.
    BatchLastDegrees last_;
    bool last_asked_ = false;
};

// A whole input at once: for the page, the tests and the benchmarks.
struct BatchOutput {
    std::string lines;   // json lines, or csv under its header
    std::string errors;  // one French line for each refused input line, with its number
    int status = 0;      // as FiguresBatch::status
};
BatchOutput run_batch(const FiguresOptions& options, std::string_view input,
                      const MomentZone& zone = {});

// A CSV line's fields, each trimmed of blanks; a field in quotation marks keeps its commas,
// and "" in it is one quotation mark.
std::vector<std::string> csv_fields(std::string_view line);

}  // namespace orbical
