// Util: epoch seconds, local and UTC calendar times, and time-span texts.
#include <fmt/format.h>

#include <cmath>
#include <ctime>

#include "game/core/Util.h"

namespace {

using namespace std::chrono;

// Holds the replaceable clock in a function-local static, so it exists on first use, whatever the
// order of static initialisation. An empty function means the system clock.
Util::Clock& ClockSlot() {
    static Util::Clock clock;
    return clock;
}

struct Parts {
    long long days, hours, minutes, seconds;
};

// The parts of a span as usual: each carries the span's sign.
Parts Split(Util::TimeSpan ts) {
    long long total = ts.count();
    // Division truncates towards zero, so 93784 seconds split into 1 day, 2, 3 and 4, and -90
    // seconds into -1 minute and -30 seconds.
    return {total / 86400, (total / 3600) % 24, (total / 60) % 60, total % 60};
}

std::string Two(long long v) {
    return fmt::format("{:02d}", v);
}

}  // namespace

// The clock set here drives all the "now" functions below. Passing an empty function goes back to
// the system clock.
void Util::SetClock(Clock clock) {
    ClockSlot() = std::move(clock);
}

system_clock::time_point Util::ClockNow() {
    return ClockSlot() ? ClockSlot()() : system_clock::now();
}

// The result holds the local wall-clock reading in a type without a zone. It must not be compared
// with or subtracted from a UTC value such as UtcNow gives.
Util::DateTime Util::ToLocal(system_clock::time_point t) {
    std::time_t tt = system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    // tm counts years from 1900 and months from 0. The type day needs its full name because the
    // variable being declared hides it.
    sys_days day = year_month_day(year(tm.tm_year + 1900), month(tm.tm_mon + 1), std::chrono::day(tm.tm_mday));
    return DateTime(day) + hours(tm.tm_hour) + minutes(tm.tm_min) + seconds(tm.tm_sec);
}

system_clock::time_point Util::FromLocal(DateTime local) {
    // floor, unlike a truncating cast, keeps the time of day from being negative for dates before
    // 1970.
    sys_days day = floor<days>(local);
    year_month_day ymd(day);
    hh_mm_ss hms(local - day);
    std::tm tm{};
    tm.tm_year = static_cast<int>(ymd.year()) - 1900;
    tm.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    tm.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    tm.tm_hour = static_cast<int>(hms.hours().count());
    tm.tm_min = static_cast<int>(hms.minutes().count());
    tm.tm_sec = static_cast<int>(hms.seconds().count());
    // Lets mktime work out whether daylight saving applies at that time; a fixed 0 or 1 could
    // shift the result by an hour.
    tm.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&tm));
}

// Replaces the tokens yyyy, MM, dd, HH, hh, mm and ss and copies other characters as they are.
// Case matters: MM is the month, mm the minute.
std::string Util::FormatDate(DateTime dt, std::string_view pattern) {
    sys_days day = floor<days>(dt);
    year_month_day ymd(day);
    hh_mm_ss hms(dt - day);
    long long h = hms.hours().count();
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        auto at = [&](std::string_view token) { return pattern.substr(i, token.size()) == token; };
        if (at("yyyy")) {
            out += fmt::format("{:04d}", static_cast<int>(ymd.year()));
            i += 4;
        } else if (at("MM")) {
            out += Two(static_cast<unsigned>(ymd.month()));
            i += 2;
        } else if (at("dd")) {
            out += Two(static_cast<unsigned>(ymd.day()));
            i += 2;
        } else if (at("HH")) {
            out += Two(h);
            i += 2;
        } else if (at("hh")) {
            // Twelve-hour form: 0 and 12 both show as 12, and 13 as 01.
            out += Two(h % 12 == 0 ? 12 : h % 12);
            i += 2;
        } else if (at("mm")) {
            out += Two(hms.minutes().count());
            i += 2;
        } else if (at("ss")) {
            out += Two(hms.seconds().count());
            i += 2;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

// Strict reverse of FormatDate: each token takes a fixed number of digits, other characters must
// match exactly, and no text may be left over. With "yyyy-MM-dd" a one-digit month fails. Any
// mismatch gives nullopt and nothing is thrown.
std::optional<Util::DateTime> Util::ParseDate(std::string_view text, std::string_view pattern) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    size_t t = 0;
    // Reads exactly n digits and moves t only on success; the length check first keeps the reads
    // inside the text.
    auto digits = [&](size_t n, int& into) {
        if (t + n > text.size()) return false;
        into = 0;
        for (size_t k = 0; k < n; ++k) {
            char c = text[t + k];
            if (c < '0' || c > '9') return false;
            into = into * 10 + (c - '0');
        }
        t += n;
        return true;
    };
    for (size_t i = 0; i < pattern.size();) {
        auto at = [&](std::string_view token) { return pattern.substr(i, token.size()) == token; };
        bool ok = true;
        if (at("yyyy")) {
            // Assignment binds tighter than the comma, so ok takes the result of digits and i
            // advances either way.
            ok = digits(4, y), i += 4;
        } else if (at("MM")) {
            ok = digits(2, mo), i += 2;
        } else if (at("dd")) {
            ok = digits(2, d), i += 2;
        } else if (at("HH") || at("hh")) {
            ok = digits(2, h), i += 2;
        } else if (at("mm")) {
            ok = digits(2, mi), i += 2;
        } else if (at("ss")) {
            ok = digits(2, s), i += 2;
        } else {
            ok = t < text.size() && text[t] == pattern[i];
            ++t, ++i;
        }
        if (!ok) return std::nullopt;
    }
    if (t != text.size()) return std::nullopt;
    // Fields absent from the pattern stay 0. Month 0 and day 0 are not valid, so a pattern without
    // MM and dd never succeeds. The ok() test also refuses days such as 30 February.
    year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return DateTime(sys_days(ymd)) + hours(h) + minutes(mi) + seconds(s);
}

int Util::Now() {
    return static_cast<int>(floor<seconds>(ClockNow()).time_since_epoch().count());
}

Util::DateTime Util::DateNow() {
    return ToLocal(ClockNow());
}

Util::DateTime Util::UtcNow() {
    return floor<seconds>(ClockNow());
}

// Takes dt as UTC and removes no zone offset. A local value, as from DateNow, has to go through
// FromLocal to give a true epoch time.
int Util::DateTimeToTimestamp(DateTime dt) {
    return static_cast<int>(dt.time_since_epoch().count());
}

// The parameter hides the chrono type seconds, so the span is built as duration<double>, whose
// unit is the second. The result is local time.
Util::DateTime Util::TimestampToDateTime(double seconds) {
    return ToLocal(system_clock::time_point(duration_cast<system_clock::duration>(duration<double>(seconds))));
}

Util::DateTime Util::TimeToDateTime(double millseconds) {
    return ToLocal(
        system_clock::time_point(duration_cast<system_clock::duration>(duration<double, std::milli>(millseconds))));
}

// Second argument minus the first: positive when df is the later one.
int Util::TimeDiff(DateTime dt, DateTime df) {
    return static_cast<int>((df - dt).count());
}

// True for negative spans as well as zero, since all parts share one sign; it tells that a
// countdown has run out.
bool Util::TimeSpanIsZero(TimeSpan ts) {
    Parts p = Split(ts);
    return p.days <= 0 && p.hours <= 0 && p.minutes <= 0 && p.seconds <= 0;
}

void Util::TimeConsume(const std::function<void()>& action, const std::string&) {
    if (action) action();
}

// Shows less detail the longer the span: with days no minutes or seconds, with hours no seconds.
// 90061 seconds give 1天1小时, 65 give 1分5秒. Zero and negative spans give an empty text.
std::string Util::TimeSpanToStr(TimeSpan ts) {
    Parts p = Split(ts);
    std::string out;
    if (p.days > 0) out += std::to_string(p.days) + "天";
    if (p.hours > 0) out += std::to_string(p.hours) + "小时";
    // The long form 分钟 is used only when minutes stand alone: 60 seconds give 1分钟, but 3660 give
    // 1小时1分.
    if (p.days == 0 && p.minutes > 0)
        out += std::to_string(p.minutes) + (out.empty() && p.seconds == 0 ? "分钟" : "分");
    if (p.days == 0 && p.hours == 0 && p.seconds > 0) out += std::to_string(p.seconds) + "秒";
    return out;
}

std::string Util::ClearTimeToSec(int seconds) {
    Parts p = Split(TimeSpan(seconds));
    return std::to_string(p.minutes) + ":" + Two(p.seconds);
}

// A clock form with all three fields padded and the days in front only if there are some: 93784
// seconds give 1天02:03:04.
std::string Util::ClearTimeSpanToStr(TimeSpan ts) {
    Parts p = Split(ts);
    std::string out = p.days > 0 ? std::to_string(p.days) + "天" : "";
    return out + Two(p.hours) + ":" + Two(p.minutes) + ":" + Two(p.seconds);
}

// Shows only the largest unit that isn't zero. Minutes below ten get a leading zero, so 300
// seconds give 05分钟; zero and negative spans give 0.
std::string Util::PveResultTimeSpanToStr(TimeSpan ts) {
    Parts p = Split(ts);
    if (p.days > 0) return std::to_string(p.days) + "天";
    if (p.hours > 0) return std::to_string(p.hours) + "小时";
    if (p.minutes >= 10) return std::to_string(p.minutes) + "分钟";
    if (p.minutes > 0) return "0" + std::to_string(p.minutes) + "分钟";
    if (p.seconds > 0) return std::to_string(p.seconds) + "秒";
    return "0";
}

// dt must be in UTC to match UtcNow. A moment already past gives an empty text.
std::string Util::DiffDate(DateTime dt) {
    return TimeSpanToStr(dt - UtcNow());
}

std::string Util::DiffDate2(DateTime dt) {
    Parts p = Split(dt - UtcNow());
    std::string out = p.days > 0 ? std::to_string(p.days) + "天" : "";
    out += " ";
    if (p.hours > 0) out += std::to_string(p.hours) + ":";
    if (p.minutes > 0) out += std::to_string(p.minutes) + ":";
    if (p.seconds > 0) out += std::to_string(p.seconds) + ":";
    return out;
}

// dt must be local time, as it is set against DateNow. The tests run from the longest age to the
// shortest, so the first match wins.
std::string Util::DateStringFromNow(DateTime dt) {
    double secs = static_cast<double>((DateNow() - dt).count());
    double totalDays = secs / 86400, totalHours = secs / 3600, totalMinutes = secs / 60;
    if (totalDays > 60) {
        year_month_day ymd(floor<days>(dt));
        return fmt::format("{}/{}/{}", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                           static_cast<unsigned>(ymd.day()));
    }
    if (totalDays > 30) return "1个月前";
    if (totalDays > 14) return "2周前";
    if (totalDays > 7) return "1周前";
    // The comparisons are strict: exactly 86400 seconds isn't more than one day and reads 24小时前,
    // while 90000 seconds read 1天前.
    if (totalDays > 1) return fmt::format("{0}天前", static_cast<long long>(std::floor(totalDays)));
    if (totalHours > 1) return fmt::format("{0}小时前", static_cast<long long>(std::floor(totalHours)));
    if (totalMinutes > 1) return fmt::format("{0}分钟前", static_cast<long long>(std::floor(totalMinutes)));
    // Reached at 60 seconds or less, and also when dt lies in the future, where the difference is
    // negative.
    return "刚刚";
}
