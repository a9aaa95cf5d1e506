/*
 * Converts between calendar dates and day counts from 1970-01-01, and builds the UTC date and the
 * decimal year on those conversions. Both directions start the year on 1 March, so a leap day
 * falls at its end, and split time into 400-year eras of 146097 days. The conversions do not check
 * their input; is_valid_date does that separately.
 */
#include "figures/civil_date.h"

namespace orbical {

namespace {

bool is_leap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month indexes the table, so it must be within 1 to 12; is_valid_date tests that first and
// relies on && stopping there.
int days_in_month(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && is_leap(year) ? 29 : days[month - 1];
}

}  // namespace

bool is_valid_date(const CivilDate& date) {
    return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
           date.day >= 1 && date.day <= days_in_month(date.year, date.month);
}

// The civil-from-days algorithms of H. Hinnant's "chrono-compatible low-level date
// algorithms", on eras of 400 years.
long days_since_epoch(const CivilDate& date) {
    const long y = date.year - (date.month <= 2 ? 1 : 0);
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long year_of_era = y - era * 400;
    const long month = date.month;
    // March counts as month 0 and January as 10, so 1 January is (1530 + 2) / 5 = 306 days after 1
    // March.
    const long day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const long day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + day_of_era - 719468;
}

CivilDate date_from_days(long days) {
    const long z = days + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long day_of_era = z - era * 146097;
    const long year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const long day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const long mp = (5 * day_of_year + 2) / 153;
    const long day = day_of_year - (153 * mp + 2) / 5 + 1;
    const long month = mp < 10 ? mp + 3 : mp - 9;
    const long year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

double decimal_year(const CivilDate& date) {
    const long first = days_since_epoch({date.year, 1, 1});
    const long next = days_since_epoch({date.year + 1, 1, 1});
    return date.year +
           static_cast<double>(days_since_epoch(date) - first) / static_cast<double>(next - first);
}

CivilDate utc_date(std::time_t seconds) {
    constexpr std::time_t day = 86400;
    // Division truncates toward zero, so a negative remainder takes one more day off: second -1
    // gives day -1, 1969-12-31.
    return date_from_days(static_cast<long>(seconds / day - (seconds % day < 0 ? 1 : 0)));
}

}  // namespace orbical
