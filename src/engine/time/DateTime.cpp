/*
 * Converts between calendar fields and milliseconds since 1970 by counting whole days and adding
 * the time of day. Division rounds down throughout, so dates before 1970 work the same way. Fields
 * outside their usual range carry over when converted to milliseconds.
 */
#include "engine/time/DateTime.h"

namespace engine {
namespace {

constexpr int64_t kMsPerDay = 86400000;

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, so January and February belong to the year before and the leap
    // day comes last.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01: y is 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 -
    // 719468 = 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts from March as 0, so 10 is January, for which the next line adds the year back.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

int64_t DateTime::ToUnixMilliseconds() const {
    // Months roll over into years first, so that month 13 is next January.
    int64_t m0 = static_cast<int64_t>(month) - 1;
    int64_t y = year + FloorDiv(m0, 12);
    // Month 0 gives m0 = -1, so y drops by one and m becomes 12.
    int64_t m = m0 - FloorDiv(m0, 12) * 12 + 1;
    // Counting from the first lets day run over: day 0 is the last day of the month before.
    int64_t days = DaysFromCivil(y, m, 1) + (day - 1);
    return days * kMsPerDay + ((static_cast<int64_t>(hour) * 60 + minute) * 60 + second) * 1000 + millisecond;
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    int64_t days = FloorDiv(milliseconds, kMsPerDay);
    // Never negative: -1 ms gives day -1 and rest 86399999, which is 1969-12-31 23:59:59.999.
    int64_t rest = milliseconds - days * kMsPerDay;
    DateTime d;
    CivilFromDays(days, d.year, d.month, d.day);
    d.hour = static_cast<int>(rest / 3600000);
    d.minute = static_cast<int>(rest / 60000 % 60);
    d.second = static_cast<int>(rest / 1000 % 60);
    d.millisecond = static_cast<int>(rest % 1000);
    return d;
}

// 0 is Sunday and 6 Saturday. Adding 11 shifts day 0 to 4 and keeps the sum positive for days
// before 1970: day -1 gives 10 % 7 = 3, a Wednesday.
int DateTime::DayOfWeek() const {
    int64_t days = FloorDiv(ToUnixMilliseconds(), kMsPerDay);
    // 1970-01-01 was a Thursday.
    return static_cast<int>(((days % 7) + 11) % 7);
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::DateTime)
