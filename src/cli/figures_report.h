// The installer's figures as the command line and the page give them: one JSON object, a
// CSV line, or a short French text; and the batch's records, which carry their input. Pure,
// no I/O.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "figures/installation_figures.h"

namespace orbical {

// The magnetic model the declination comes from, as every text names it, and its window as
// "2025-01-01 au 2030-01-01".
inline constexpr std::string_view magnetic_model_name = "WMM2025";
std::string magnetic_model_dates();

// How the sun's moments are told: in UTC, or in a time zone's local time.
struct MomentZone {
    std::string_view name;                           // as given; none: UTC
    std::function<long(double utc_seconds)> offset;  // seconds east of UTC there and then
};

// The one JSON object `orbical --format json` prints for these values (no line end), or
// {"error":"<one French line>"} when a value is refused.
std::string figures_json(const FiguresQuery& query);

// The same figures as one CSV line under figures_csv_header() (neither has a line end).
std::string figures_csv_header();
std::string figures_csv(const InstallationFigures& figures, const MomentZone& zone = {});
std::string figures_json(const InstallationFigures& figures, const MomentZone& zone = {});

// A batch's record: what its line held, as read, and its figures or why it was refused.
struct RecordInput {
    std::size_t line = 0;
    std::optional<double> longitude, latitude, position;
    std::optional<CivilDate> date;
    std::optional<double> offset;
};
struct RecordError {
    std::string_view code;
    std::string message;  // French, without "orbical : " or line end
};
struct Record {
    RecordInput input;
    const InstallationFigures* figures = nullptr;  // or
    const RecordError* error = nullptr;
    // Fields or cells that the batch adds after the figures (and before the error), each with
    // a leading comma: a refused line's too, in CSV as many cells as the header's names.
    std::string_view more;
};
// more: the names of the columns for the record's more cells, each with a leading comma.
std::string record_csv_header(std::string_view more = {});
// Added to the end of out, without a line end.
void append_record_json(std::string& out, const Record& record, const MomentZone& zone);
void append_record_csv(std::string& out, const Record& record, const MomentZone& zone);

// The French text block a person reads, each line ended.
std::string figures_text(const FiguresQuery& query, const InstallationFigures& figures,
                         const MomentZone& zone = {});

// What to say of a refused value (no line end), naming it as typed, and its code in a record.
std::string refusal_message(FiguresRefusal refusal, std::string_view typed);
std::string_view refusal_code(FiguresRefusal refusal);

// The text as a JSON string, in its quotation marks.
std::string json_string(std::string_view text);

// A CSV cell: as it is, or quoted when it holds a comma, a quotation mark or a line end.
std::string csv_cell(std::string_view text);

// A figure to 0, 1 or 2 decimals with a full stop, never "-0.0".
std::string fixed_text(double value, int decimals);

// Degrees to one decimal with a full stop, never "-0.0".
std::string degrees_text(double degrees);
// A value as given: the fewest decimals that read back as the same number.
std::string shortest(double value);

// A date as AAAA-MM-JJ.
std::string date_text(const CivilDate& date);

}  // namespace orbical
