// The installer's figures as the command line and the page give them: one JSON object, a
// CSV line, or a short French text. Pure, no I/O.
#pragma once

#include <string>
#include <string_view>

#include "figures/installation_figures.h"

namespace orbical {

// The magnetic model the declination comes from, as every text names it, and its window as
// "2025-01-01 au 2030-01-01".
inline constexpr std::string_view magnetic_model_name = "WMM2025";
std::string magnetic_model_dates();

// The one JSON object `orbical --format json` prints for these values (no line end), or
// {"error":"<one French line>"} when a value is refused.
std::string figures_json(const FiguresQuery& query);

// The same figures as one CSV line under figures_csv_header() (neither has a line end).
std::string figures_csv_header();
std::string figures_csv(const InstallationFigures& figures);
std::string figures_json(const InstallationFigures& figures);
// The same, added to the end of out.
void append_figures_csv(std::string& out, const InstallationFigures& figures);
void append_figures_json(std::string& out, const InstallationFigures& figures);

// The French text block a person reads, each line ended.
std::string figures_text(const FiguresQuery& query, const InstallationFigures& figures);

// What to say of a refused value (no line end), naming it as typed.
std::string refusal_message(FiguresRefusal refusal, std::string_view typed);

// Degrees to one decimal with a full stop, never "-0.0".
std::string degrees_text(double degrees);

// A date as AAAA-MM-JJ and a moment as an ISO 8601 UTC time to the second.
std::string date_text(const CivilDate& date);
std::string utc_time_text(double utc_seconds);

}  // namespace orbical
