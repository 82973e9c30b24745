#pragma once
// Stored time marks (local times written with a date pattern), the time passed since a mark,
// second counts as countdown texts, and one-second countdowns run on a component.
#include <functional>
#include <map>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "game/core/Util.h"

enum class DateFormat { ddMMyyyy = 0, ddMMyyyyhhmmss = 1, hhmmss = 2 };

class DatePassHelper : public engine::Component {
    DESCRIBED(DatePassHelper, engine::Component)
public:
    static inline engine::Ref<DatePassHelper> ins;
    // The member names do not describe their patterns: every pattern puts the month first.
    static inline std::map<DateFormat, std::string> DateFormatString = {
        {DateFormat::ddMMyyyy, "MM/dd/yyyy"},
        {DateFormat::ddMMyyyyhhmmss, "MM/dd/yyyy HH:mm:ss"},
        {DateFormat::hhmmss, "HH:mm:ss"},
    };

    static std::string getNowString(DateFormat format);
    static std::string getDateStringFromPref(const std::string& code);
    static void saveNowToPref(const std::string& code, DateFormat format);
    static void saveNowToPref(const std::string& code, DateFormat format, int adjustSec);
    static bool comparePrefWithNow(const std::string& code, DateFormat format);
    static void processIfNewDay(const std::string& code, DateFormat format, const std::function<void()>& onTrue,
                                const std::function<void()>& onFalse, bool overWriteDate);
    // The mark read with the pattern; the current local time (logged) when it cannot be read.
    static Util::DateTime getDateTimeFromPref(const std::string& code, DateFormat format);
    static int getDayPassed(const std::string& code);
    static int getHourPassed(const std::string& code);
    static int getMinutePassed(const std::string& code);
    // -1 when no mark is stored.
    static int getSecPassed(const std::string& code);

    static std::string splitSecondToString(int value);
    static std::string splitSecondToStringAct(int value);
    static std::string splitSecondToStringSubscribe(int value);

    // Counts from start down to end, one step a second: onUpdate gets start-1 ... end, then onFinish.
    static void startCountDownSec(int start, int end, std::function<void(int)> onUpdate, std::function<void()> onFnish);
    void callCountDownSec(int start, int end, std::function<void(int)> onUpdate, std::function<void()> onFinish);

protected:
    void OnCreate() override;

private:
    static int PassedSeconds(const std::string& code, DateFormat format);
    engine::Routine CountDown(int start, int end, std::function<void(int)> onUpdate, std::function<void()> onFinish);
};

DESCRIBE_SHARED(DatePassHelper, getNowString, getDateStringFromPref, comparePrefWithNow, getDayPassed, getHourPassed,
                getMinutePassed, getSecPassed, splitSecondToString, splitSecondToStringAct,
                splitSecondToStringSubscribe, startCountDownSec, callCountDownSec)
