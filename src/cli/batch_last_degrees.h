// A batch's dish sizes and second satellites: a line's own, in the columns a header names, or
// the options' for the lines without; and what a record then carries of them, as one site's
// answer gives them. Only the lines that ask for them pay for them. Pure, no I/O.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/figures_options.h"
#include "cli/figures_report.h"

namespace orbical {

class BatchLastDegrees {
public:
    // options: --dish (when dish_given) and --second, already read.
    explicit BatchLastDegrees(const FiguresOptions& options);

    // A header named a dish or a second column.
    void name_dish() { dish_column_ = true; }
    void name_second() { second_column_ = true; }

    // Whether a line may carry them: a column or an option asks.
    bool asked() const { return dish_asked() || second_asked(); }

    // The CSV names of the columns asked for, each with a leading comma.
    std::string csv_names() const;

    // A line's own texts, empty for none (the options' then): the error that refuses the
    // line, if one of them is refused.
    std::optional<RecordError> read(std::string_view dish, std::string_view second);

    // After read: the record's more fields (JSON) or cells (CSV), for the line's figures (its
    // site and satellite as the query has them), or for a refused line when figures is null.
    std::string more(FiguresFormat format, const FiguresQuery& query,
                     const InstallationFigures* figures) const;

private:
    bool dish_asked() const { return dish_column_ || default_dish_.has_value(); }
    bool second_asked() const { return second_column_ || default_second_.has_value(); }

    bool dish_column_ = false, second_column_ = false;
    std::optional<double> default_dish_, default_second_;
    // The line's: whether each applies, and its value as read (none when it is refused).
    bool dish_applies_ = false, second_applies_ = false;
    std::optional<double> dish_, second_;
};

}  // namespace orbical
