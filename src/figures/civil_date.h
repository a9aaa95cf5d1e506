// Civil dates (proleptic Gregorian calendar) as the figures take them. Pure, no I/O.
#pragma once

#include <ctime>

namespace orbical {

struct CivilDate {
    int year, month, day;
};

bool is_valid_date(const CivilDate& date);

// Days from 1970-01-01 to the date.
long days_since_epoch(const CivilDate& date);
CivilDate date_from_days(long days);

// The date in UTC at a moment counted in seconds since 1970-01-01 (std::time's count).
CivilDate utc_date(std::time_t seconds);

// The date as a decimal year, at 0 h UTC: the year plus the days gone before it over the
// year's days, as the magnetic model counts time.
double decimal_year(const CivilDate& date);

}  // namespace orbical
