// The last degrees for one site as the command line and the page give them: today's
// satellite at the position, its neighbours, the obstacle line, the beam and the sweep, the
// motor and a second LNB, in JSON fields, CSV columns or a French text. Pure, no I/O.
#pragma once

#include <string>

#include "figures/last_degrees.h"

namespace orbical {

// The figures as JSON fields for the one object of the site's figures: ,"name":value...
// (a leading comma, no braces): those of one value each, as the CSV columns have them, then
// today's satellite's details, the neighbours and the monoblocks. Those that need the
// satellite in sight are null (the neighbours empty) when it is below the horizon.
void append_last_degrees_json(std::string& out, const LastDegrees& degrees, bool in_sight);

// The same as CSV columns, after the site's own: the header's names and a line's cells, each
// part with a leading comma.
std::string last_degrees_csv_header();
void append_last_degrees_csv(std::string& out, const LastDegrees& degrees, bool in_sight);

// One part of those figures alone, for a batch's line that asks for it: the beam and the
// sweep (beam_width, azimuth_step, elevation_step), or the second LNB's (second_position to
// second_monoblocks_fitting, and in JSON second_monoblocks), with the same names.
enum class LastDegreesPart { sweep, second };
void append_last_degrees_part_json(std::string& out, LastDegreesPart part,
                                   const LastDegrees& degrees, bool in_sight);
std::string last_degrees_part_csv_header(LastDegreesPart part);
void append_last_degrees_part_csv(std::string& out, LastDegreesPart part,
                                  const LastDegrees& degrees, bool in_sight);

// The French text that follows the site's figures, each line ended.
std::string last_degrees_text(const LastDegreesQuery& query, const LastDegrees& degrees,
                              bool in_sight);

// Today's satellite at the position, for the text: "Astra 1N/1P (SES ; Europe)", or a
// sentence that there is none, with the table's date.
std::string today_satellite_line(const TodaySatellite* satellite);

// Today's satellite as a JSON object, or null.
std::string today_satellite_json(const TodaySatellite* satellite);

}  // namespace orbical
