/*
 * Keeps time marks as text in the settings and measures from them. Marks are written and read back
 * through the patterns in DateFormatString, so a mark must be read with the format it was saved
 * with. The day, hour, minute and second counts share PassedSeconds, which takes an unreadable
 * mark as the present moment. Countdowns need a component to run their routine on, which
 * startCountDownSec finds or creates.
 */
#include "game/core/DatePassHelper.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/storage/Settings.h"

namespace {
constexpr double kCountDownStepSeconds = 1.0;

std::string Pad(int v) {
    return fmt::format("{:02d}", v);
}
}  // namespace

void DatePassHelper::OnCreate() {
    ins = this;
}

std::string DatePassHelper::getNowString(DateFormat format) {
    return Util::FormatDate(Util::DateNow(), DateFormatString[format]);
}

std::string DatePassHelper::getDateStringFromPref(const std::string& code) {
    return engine::Settings::GetString(code, "");
}

void DatePassHelper::saveNowToPref(const std::string& code, DateFormat format) {
    engine::Settings::SetString(code, getNowString(format));
}

// Stores a moment adjustSec seconds back, as if the mark had been made earlier; a negative value
// puts it in the future.
void DatePassHelper::saveNowToPref(const std::string& code, DateFormat format, int adjustSec) {
    Util::DateTime t = Util::DateNow() - Util::TimeSpan(adjustSec);
    engine::Settings::SetString(code, Util::FormatDate(t, DateFormatString[format]));
}

// Compares texts, so the format sets the precision: ddMMyyyy matches for the whole day,
// ddMMyyyyhhmmss only within the same second.
bool DatePassHelper::comparePrefWithNow(const std::string& code, DateFormat format) {
    return getDateStringFromPref(code) == getNowString(format);
}

void DatePassHelper::processIfNewDay(const std::string& code, DateFormat format, const std::function<void()>& onTrue,
                                     const std::function<void()>& onFalse, bool overWriteDate) {
    std::string stored = getDateStringFromPref(code);
    // A missing mark counts as a new day, so a first call runs onTrue.
    if (!stored.empty() && stored == getNowString(format)) {
        if (onFalse) onFalse();
        return;
    }
    if (onTrue) onTrue();
    // Written after onTrue, which can therefore still read the old mark. Without overWriteDate the
    // mark stays, and the next call runs onTrue again unless something else stores the current
    // date.
    if (overWriteDate) saveNowToPref(code, format);
}

Util::DateTime DatePassHelper::getDateTimeFromPref(const std::string& code, DateFormat format) {
    std::string stored = getDateStringFromPref(code);
    if (auto t = Util::ParseDate(stored, DateFormatString[format])) return *t;
    Modules::LogError(fmt::format("String '{}' was not recognized as a valid DateTime.", stored));
    return Util::DateNow();
}

int DatePassHelper::PassedSeconds(const std::string& code, DateFormat format) {
    return static_cast<int>((Util::DateNow() - getDateTimeFromPref(code, format)).count());
}

// The first call stores today and returns 0. Later calls leave the mark alone, so the count keeps
// growing from that day until another caller saves a new mark.
int DatePassHelper::getDayPassed(const std::string& code) {
    if (getDateStringFromPref(code).empty()) {
        saveNowToPref(code, DateFormat::ddMMyyyy);
        return 0;
    }
    return PassedSeconds(code, DateFormat::ddMMyyyy) / 86400;
}

// Unlike the day count, this mark includes the time of day, since a date alone can't tell hours
// apart.
int DatePassHelper::getHourPassed(const std::string& code) {
    if (getDateStringFromPref(code).empty()) {
        saveNowToPref(code, DateFormat::ddMMyyyyhhmmss);
        return 0;
    }
    return PassedSeconds(code, DateFormat::ddMMyyyyhhmmss) / 3600;
}

int DatePassHelper::getMinutePassed(const std::string& code) {
    if (getDateStringFromPref(code).empty()) {
        saveNowToPref(code, DateFormat::ddMMyyyyhhmmss);
        return 0;
    }
    return PassedSeconds(code, DateFormat::ddMMyyyyhhmmss) / 60;
}

int DatePassHelper::getSecPassed(const std::string& code) {
    if (getDateStringFromPref(code).empty()) return -1;
    return PassedSeconds(code, DateFormat::ddMMyyyyhhmmss);
}

// Hours appear only from 3600 up: 3599 gives 59:59 and 3661 gives 01:01:01.
std::string DatePassHelper::splitSecondToString(int value) {
    int hours = value / 3600, rest = value % 3600;
    int minutes = rest / 60, seconds = rest % 60;
    if (value < 3600) return Pad(minutes) + ":" + Pad(seconds);
    return Pad(hours) + ":" + Pad(minutes) + ":" + Pad(seconds);
}

std::string DatePassHelper::splitSecondToStringAct(int value) {
    // Hours are what is left after whole days: 90061 seconds give 1 day, 1 hour, 1 minute and 1
    // second.
    int days = value / 86400, hours = value / 3600 - 24 * days;
    int rest = value % 3600;
    return fmt::format("{}天{}时{}分{}秒", days, hours, rest / 60, rest % 60);
}

std::string DatePassHelper::splitSecondToStringSubscribe(int value) {
    int days = value / 86400, hours = value / 3600 - 24 * days;
    return fmt::format("{}小时{}分钟", hours, (value % 3600) / 60);
}

void DatePassHelper::startCountDownSec(int start, int end, std::function<void(int)> onUpdate,
                                       std::function<void()> onFnish) {
    DatePassHelper* helper = engine::Scene::Current().FindObjectOfType<DatePassHelper>();
    if (!helper) helper = &engine::SceneObject::Create("DatePassHelper").AddComponent<DatePassHelper>();
    helper->callCountDownSec(start, end, std::move(onUpdate), std::move(onFnish));
}

void DatePassHelper::callCountDownSec(int start, int end, std::function<void(int)> onUpdate,
                                      std::function<void()> onFinish) {
    engine::StartRoutine(this, CountDown(start, end, std::move(onUpdate), std::move(onFinish)));
}

engine::Routine DatePassHelper::CountDown(int start, int end, std::function<void(int)> onUpdate,
                                          std::function<void()> onFinish) {
    int current = start;
    // Start must not be below end, because current only falls. From 3 to 0 onUpdate gets 2, 1 and
    // 0, a second apart; equal values go to onFinish without a wait.
    while (current != end) {
        auto wait = engine::WaitSeconds(kCountDownStepSeconds);
        co_await wait;
        --current;
        if (onUpdate) onUpdate(current);
    }
    if (onFinish) onFinish();
}

DEFINE_DESCRIPTION(DatePassHelper)
