/*
 * Converts clock seconds to local calendar texts and day numbers, and back. Local splits the
 * seconds in the process's time zone; the texts are formatted from those parts, while day numbers
 * put the date through DaysFromCivil.
 */
#include "standin/server/StandinTime.h"

#include <fmt/format.h>

#include <cstdio>
#include <stdexcept>

namespace standin {
namespace {

std::tm Local(std::time_t at) {
    std::tm parts{};
    localtime_r(&at, &parts);
    return parts;
}

// Days from 1970-01-01 of a proleptic Gregorian date (the usual civil-calendar formula).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so a leap day comes last and January and February belong to
    // the year before. 1970-01-01 gives era 4, yoe 369, doy 306 and doe 135080, which sums to
    // 719468 and so to day 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

}  // namespace

std::string StandinTime::DayKey(std::time_t at) {
    std::tm t = Local(at);
    return fmt::format("{:04}-{:02}-{:02}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

std::string StandinTime::DateTime(std::time_t at) {
    std::tm t = Local(at);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                       t.tm_min, t.tm_sec);
}

int64_t StandinTime::DayNumber(std::time_t at) {
    std::tm t = Local(at);
    // Counting from the local date, not from seconds divided by 86400, keeps days of 23 or 25
    // hours one apart.
    return DaysFromCivil(t.tm_year + 1900, static_cast<unsigned>(t.tm_mon + 1), static_cast<unsigned>(t.tm_mday));
}

std::time_t StandinTime::StartOfDay(int64_t day) {
    // Walk from the UTC midnight of that date to the local one; mktime settles daylight saving.
    std::time_t utc = static_cast<std::time_t>(day * 86400);
    std::tm t{};
    gmtime_r(&utc, &t);
    t.tm_hour = 0;
    t.tm_min = 0;
    t.tm_sec = 0;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

int64_t StandinTime::DayNumberOf(const std::string& dayKey) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    // The extra %c catches trailing text: "2024-05-01x" fills four fields, not three, and is
    // refused.
    if (std::sscanf(dayKey.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3 || m < 1 || m > 12 || d < 1 || d > 31)
        throw std::invalid_argument(fmt::format("not a day: {}", dayKey));
    return DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d));
}

}  // namespace standin
