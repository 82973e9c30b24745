/*
 * Converts between seconds since 1970 and HTTP date text. Format does its own calendar arithmetic,
 * with rounding that also holds before 1970, and does not depend on locale or time zone; Parse
 * leaves the reading to curl.
 */
#include "engine/net/HttpDate.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace engine::net {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr const char* kDays[] = {"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"};  // 1 January 1970 was a Thursday
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

int64_t FloorDiv(int64_t a, int64_t b) {
    // Plain division rounds towards zero. Here -1 second gives day -1, which leaves 86399 seconds:
    // 23:59:59 on 31 December 1969.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970 to a proleptic Gregorian date (the classic era-based conversion).
void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    // Moves day 0 to 1 March of year 0. With years starting in March the leap day comes last and
    // the month lengths follow one formula.
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts from March, so 10 and 11 are January and February, which belong to the next
    // calendar year.
    m = mp < 10 ? mp + 3 : mp - 9;
    if (m <= 2) ++y;
}

}  // namespace

std::string HttpDate::Format(int64_t secondsSince1970) {
    int64_t days = FloorDiv(secondsSince1970, kSecondsPerDay);
    int64_t rest = secondsSince1970 - days * kSecondsPerDay;
    int64_t y;
    unsigned m, d;
    CivilFromDays(days, y, m, d);
    // The remainder of a negative day count is negative; day -1 becomes 6, a Wednesday.
    int64_t weekday = ((days % 7) + 7) % 7;
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", kDays[weekday], d, kMonths[m - 1], y, rest / 3600,
                       rest / 60 % 60, rest % 60);
}

std::optional<int64_t> HttpDate::Parse(std::string_view text) {
    // curl needs a terminating null, which a string_view does not promise.
    std::string copy(text);
    time_t t = curl_getdate(copy.c_str(), nullptr);
    if (t == -1) return std::nullopt;
    return static_cast<int64_t>(t);
}

}  // namespace engine::net
