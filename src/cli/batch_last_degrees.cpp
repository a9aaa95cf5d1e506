/*
 * Adds a dish size and a second satellite to a batch's records. Two questions are kept apart:
 * whether the batch asks for a value, by a column or an option, which fixes the CSV columns, and
 * whether it applies to the current line, which decides the JSON fields and whether the CSV cells
 * are filled or left empty. Read stores a line's values in the object and more writes them out, so
 * the two go in that order for each line, and the columns must be named before csv_names is
 * called.
 */
#include "cli/batch_last_degrees.h"

#include <algorithm>
#include <utility>

#include "cli/joined_text.h"
#include "cli/last_degrees_options.h"
#include "cli/last_degrees_report.h"
#include "cli/satellite_choice.h"
#include "figures/angles.h"
#include "figures/last_degrees.h"

namespace orbical {

namespace {

// The number of cells a part of the last degrees has in CSV.
std::size_t cells(LastDegreesPart part) {
    // Each name brings its own leading comma, so the commas count the cells.
    const std::string names = last_degrees_part_csv_header(part);
    return static_cast<std::size_t>(std::count(names.begin(), names.end(), ','));
}

std::string value_or_empty(const std::optional<double>& value, std::string_view empty) {
    return value ? shortest(*value) : std::string(empty);
}

}  // namespace

BatchLastDegrees::BatchLastDegrees(const FiguresOptions& options) {
    // Once set, this default makes dish_asked true and serves each line without a dish of its own,
    // so it is taken only when the option was given.
    if (options.dish_given) default_dish_ = options.last.dish_cm;
    default_second_ = options.last.second;
}

std::string BatchLastDegrees::csv_names() const {
    std::string names;
    // More must write its cells in this same order: the dish, its sweep, then the second
    // satellite.
    if (dish_asked())
        names += joined({",dish", last_degrees_part_csv_header(LastDegreesPart::sweep)});
    if (second_asked()) names += last_degrees_part_csv_header(LastDegreesPart::second);
    return names;
}

std::optional<RecordError> BatchLastDegrees::read(std::string_view dish, std::string_view second) {
    // Text that is present applies even if it is refused below, so the JSON record still carries
    // the field, as null when it could not be read.
    dish_applies_ = !dish.empty() || default_dish_;
    second_applies_ = !second.empty() || default_second_;
    // Starting from the defaults also clears what the previous line left.
    dish_ = default_dish_;
    second_ = default_second_;
    // Both read, so that a refused line's record carries each as it was read.
    std::optional<RecordError> error;
    if (!dish.empty()) {
        LastDegreesQuery query;
        LastDegreesTexts typed;
        typed.dish = dish;
        // As read, as the record carries it, within the bounds or not.
        dish_ = parse_decimal(dish);
        if (auto wrong = read_last_degrees(typed, query))
            error = RecordError{dish_ ? "dish_out_of_range" : "not_a_number", std::move(*wrong)};
    }
    if (!second.empty()) {
        LastDegreesQuery query;
        LastDegreesTexts typed;
        typed.second = second;
        // As read, as the record carries it, within the bounds or not.
        second_ = read_satellite(second).position;
        if (auto wrong = read_last_degrees(typed, query)) {
            // When both texts are refused the line reports the dish's error; the second is still
            // read for the record.
            if (!error)
                error = RecordError{second_ ? "position_out_of_range" : "not_a_number",
                                    std::move(*wrong)};
        }
    }
    return error;
}

std::string BatchLastDegrees::more(FiguresFormat format, const FiguresQuery& query,
                                   const InstallationFigures* figures) const {
    const bool csv = format == FiguresFormat::csv;
    static const std::size_t sweep_cells = cells(LastDegreesPart::sweep);
    static const std::size_t second_cells = cells(LastDegreesPart::second);
    std::string out;
    // A refused line: what it gave, its figures' cells empty.
    if (!figures) {
        // The value's cell comes first, then one comma per sweep cell: with three of them, a
        // refused dish of 500 gives ",500,,,".
        if (dish_asked() && csv)
            out += joined({",", value_or_empty(dish_, ""), std::string(sweep_cells, ',')});
        else if (dish_applies_)
            out += joined({",\"dish\":", value_or_empty(dish_, "null")});
        const std::string position = second_ ? fixed_text(*second_, 1) : "";
        // The position is itself the first of the second satellite's cells, so one comma fewer
        // follows it.
        if (second_asked() && csv)
            out += joined({",", position, std::string(second_cells - 1, ',')});
        else if (second_applies_)
            out += joined({",\"second_position\":", second_ ? position : "null"});
        return out;
    }
    LastDegreesQuery q;
    q.latitude = query.latitude;
    q.longitude = meridian(query.longitude);
    q.satellite = meridian(query.satellite);
    // Without a dish the query keeps its own default size, and the sweep worked out from it is not
    // written.
    if (dish_) q.dish_cm = *dish_;
    if (second_applies_) q.second = second_;
    const LastDegrees degrees = sweep_and_second(q);
    const bool in_sight = !figures->below_horizon;
    const auto part = [&](LastDegreesPart which) {
        if (csv)
            append_last_degrees_part_csv(out, which, degrees, in_sight);
        else
            append_last_degrees_part_json(out, which, degrees, in_sight);
    };
    if (dish_applies_) {
        // Figures must be passed only for a line that read accepted: then a dish that applies has
        // a value to dereference.
        out += csv ? joined({",", shortest(*dish_)}) : joined({",\"dish\":", shortest(*dish_)});
        part(LastDegreesPart::sweep);
    } else if (dish_asked() && csv) {
        // The extra comma is for the dish's own cell, which the sweep's header does not count.
        // Skipping these cells would shift the ones after them.
        out += std::string(sweep_cells + 1, ',');
    }
    if (second_applies_)
        part(LastDegreesPart::second);
    else if (second_asked() && csv)
        out += std::string(second_cells, ',');
    return out;
}

}  // namespace orbical
