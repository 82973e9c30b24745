#pragma once
// Local-time texts and day numbers of the stand-in server, from the seconds of its clock.
#include <cstdint>
#include <ctime>
#include <string>

namespace standin {

class StandinTime {
public:
    // "yyyy-MM-dd" of the local day.
    static std::string DayKey(std::time_t at);
    // "yyyy-MM-dd HH:mm:ss", local, 24-hour clock.
    static std::string DateTime(std::time_t at);
    // Days since 1970-01-01 of the local calendar day, so that consecutive days differ by one.
    static int64_t DayNumber(std::time_t at);
    // The local midnight that begins day number `day`.
    static std::time_t StartOfDay(int64_t day);
    // Day number of a "yyyy-MM-dd" text; throws std::invalid_argument when it is not one.
    static int64_t DayNumberOf(const std::string& dayKey);
};

}  // namespace standin
