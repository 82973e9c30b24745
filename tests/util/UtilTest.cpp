/*
 * Pins down the results of the text, JSON, time, file and version helpers with fixed inputs,
 * mostly as small tables of input and expected output. Helpers that need no stored state are
 * tested with plain TESTs. Those that touch settings, files, the clock or routines use the
 * ProfileTest fixture, which opens a profile in a temporary folder and takes it all down again.
 * The clock and the opened stores are shared by the whole process, so a test must leave none of
 * its own behind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/net/WebRequest.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Settings.h"
#include "engine/time/Routine.h"
#include "engine/window/Window.h"
#include "game/core/DatePassHelper.h"
#include "game/core/JsonUtils.h"
#include "game/core/SortString.h"
#include "game/core/Util.h"

namespace fs = std::filesystem;
using Json = Util::Json;

namespace {

// The stream is a temporary that closes at the end of its statement, so the text is on disk on
// return.
void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

// A profile and a package folder in a temporary place, and a fixed local clock.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart. Tests of one process
        // share the path, so leftovers are removed before it is used.
        root = fs::temp_directory_path() / ("pulpstrike-util-" + std::to_string(getpid()));
        fs::remove_all(root);
        engine::Profile::Open(root / "profile");
        // The settings file lies inside the profile folder, hence the profile is opened first and
        // closed last.
        engine::Settings::Open(root / "profile" / "settings.db");
        engine::WebRequest::SetPackageRoot(root / "package");
        engine::InstallRoutines();
    }
    void TearDown() override {
        // The clock set by a test would otherwise stay in force for the tests after it.
        Util::SetClock(nullptr);
        // The scene is emptied while the settings and the profile are still open, so nothing left
        // in it outlives them.
        engine::Scene::Current().Clear();
        engine::Settings::Close();
        engine::Profile::Close();
        fs::remove_all(root);
    }
    fs::path Files() { return engine::Profile::FilesFolder(); }
    fs::path Package() { return root / "package"; }
    // Time stands still after this call: the instant is computed once and captured by value, and
    // each reading returns it. To move time on, a test calls this again.
    void FixClock(Util::DateTime local) {
        auto at = Util::FromLocal(local);
        Util::SetClock([at] { return at; });
    }
    fs::path root;
};

// Builds a wall-clock time from calendar parts without applying a time zone. FixClock turns it
// into a real instant through FromLocal.
Util::DateTime Local(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    using namespace std::chrono;
    return Util::DateTime(sys_days(year(y) / month(mo) / day(d))) + hours(h) + minutes(mi) + seconds(s);
}

}  // namespace

TEST(UtilText, DigestsLengthsAndNumerals) {
    EXPECT_EQ(Util::GetMd5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The values are joined in the order of their keys, not of the call: a gives 1, b gives 2, and
    // the secret comes last.
    EXPECT_EQ(Util::Sign({{"b", "2"}, {"a", "1"}}, "K"), Util::GetMd5("1|2|K"));
    // An empty secret adds no signature field. With one, the field "sign" comes after the others.
    EXPECT_EQ(Util::DictToForm({{"a", "1"}}, "").size(), 1u);
    EXPECT_EQ(Util::DictToForm({{"a", "1"}}, "K").back().first, "sign");
    struct L {
        const char* text;
        int length;
    };
    // An ASCII letter counts 1 and a Chinese character 2, so "a红" gives 3. A question mark counts
    // 2 as well.
    for (L l : {L{"ab", 2}, L{"a红", 3}, L{"?", 2}, L{"", 0}}) EXPECT_EQ(Util::GetLength(l.text), l.length) << l.text;
    struct N {
        int num;
        const char* text;
    };
    // Zero gives an empty text, and from 10 to 19 the leading one is left out: 十九, but 二十 for 20.
    for (N n : {N{0, ""}, N{9, "九"}, N{10, "十"}, N{11, "十一"}, N{19, "十九"}, N{20, "二十"}, N{99, "九十九"},
                N{100, "一十"}})
        EXPECT_EQ(Util::NumToChinese(n.num), n.text) << n.num;
    EXPECT_THROW(Util::NumToChineseChar('x'), std::out_of_range);
    // Names and values are joined without separators in the order of the names, so user_level
    // comes before user_score.
    EXPECT_EQ(SortString::gethas({{"user_score", "35"}, {"user_level", "4"}}), "user_level4user_score35");
}

TEST(UtilJson, ConversionsByValueKind) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Neither cutting off nor
    // rounding up would satisfy both lines.
    EXPECT_EQ(Util::GetInt(Json(2.5)), 2);
    EXPECT_EQ(Util::GetInt(Json(3.5)), 4);
    EXPECT_EQ(Util::GetInt(Json("200")), 200);
    EXPECT_EQ(Util::GetInt(Json()), 0);
    EXPECT_EQ(Util::GetInt(Json(true)), 1);
    EXPECT_EQ(Util::GetString(Json()), "");
    // Booleans are written with a capital letter, unlike in JSON text.
    EXPECT_EQ(Util::GetString(Json(true)), "True");
    EXPECT_EQ(Util::GetString(Json(0.1)), "0.1");
    EXPECT_EQ(Util::GetString(Json::parse(R"({"a":1})")), R"({"a":1})");
    EXPECT_TRUE(Util::GetBool(Json("TRUE")));
    EXPECT_DOUBLE_EQ(Util::GetDouble(Json("1.25")), 1.25);
    // Five billion does not fit into a 32-bit int and must throw instead of wrapping.
    for (Json bad : {Json("x"), Json(5000000000LL), Json::array(), Json::object()}) EXPECT_ANY_THROW(Util::GetInt(bad));
    EXPECT_ANY_THROW(Util::GetBool(Json("yes")));
    // The text "null" is accepted and gives a null value, while an array or broken text throws.
    EXPECT_TRUE(Util::GetJsonObject("null").is_null());
    EXPECT_ANY_THROW(Util::GetJsonObject("[1]"));
    EXPECT_ANY_THROW(Util::GetJsonObject("not json"));
    EXPECT_THROW(Util::Member(Json::object(), "status"), std::out_of_range);
    int v = 7;
    EXPECT_FALSE(Util::JsonTryGetInt(Json::object(), "k", v));
    // A failed lookup leaves the variable as it was, so callers can put their default in first.
    EXPECT_EQ(v, 7);
    EXPECT_EQ(Util::ParseVector2(Json()), engine::Vec2(0, 0));
    EXPECT_EQ(Util::ParseVector2(Json(3)), engine::Vec2(0, 0));
    // The third number is dropped, as the result has two components.
    EXPECT_EQ(Util::ParseVector3(Json::parse("[1,2,3]")), engine::Vec2(1, 2));
    auto list = Util::JsonArrayToList(Json::parse(R"([{"a":1},2])"));
    // An element that is not an object becomes null, which keeps the positions of the others.
    EXPECT_TRUE(list[1].is_null());
    EXPECT_TRUE(Util::IsNull(list[1]));
    EXPECT_FALSE(Util::IsNull(Json(0)));
    EXPECT_TRUE(Util::IsNull(engine::Ref<engine::SceneObject>()));
}

TEST(UtilJson, MemberChecks) {
    std::string ret;
    EXPECT_FALSE(JsonUtils::IsDataContainkeys(Json::parse(R"({"k3":1})"), ret, {"k1", "k2", "k3"}));
    // Missing keys are listed in the order asked for. The separator follows each one except the
    // last key of the request, so it stays at the end here, where k3 is present.
    EXPECT_EQ(ret, "k1, k2, ");
    EXPECT_FALSE(JsonUtils::IsDataContainkeys(Json::parse(R"({"k1":1,"k2":2})"), ret, {"k1", "k2", "k3"}));
    // The text of the call before is replaced, not added to.
    EXPECT_EQ(ret, "k3");
    EXPECT_TRUE(JsonUtils::IsDataContainkeys(Json::parse(R"({"k1":1})"), {"k1"}));
    // An empty object fails even when no key is asked for.
    EXPECT_FALSE(JsonUtils::IsDataContainkeys(Json::object(), {}));
    // The type of the default decides the type of the result.
    EXPECT_EQ(JsonUtils::TryGetValue(Json::parse(R"({"n":12})"), "n", 0), 12);
    EXPECT_EQ(JsonUtils::TryGetValue(Json::object(), "n", std::string("d")), "d");
}

TEST(UtilTime, SpanAndCountdownTexts) {
    struct T {
        int seconds;
        const char* text;
    };
    // At most two neighbouring units are shown, and a zero second unit is left out. 3601 seconds
    // give just 1小时, and 86461, a day and 61 seconds, just 1天.
    for (T t : {T{60, "1分钟"}, T{90, "1分30秒"}, T{3600, "1小时"}, T{3660, "1小时1分"}, T{3601, "1小时"},
                T{86461, "1天"}, T{0, ""}})
        EXPECT_EQ(Util::TimeSpanToStr(t.seconds), t.text) << t.seconds;
    // Whole hours fall away here: 3605 is 3600 + 5 and shows as 0:05.
    for (T t : {T{65, "1:05"}, T{5, "0:05"}, T{3605, "0:05"}}) EXPECT_EQ(Util::ClearTimeToSec(t.seconds), t.text);
    EXPECT_EQ(Util::ClearTimeSpanToStr(3725), "01:02:05");
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. The day part appears only from a full day
    // on.
    EXPECT_EQ(Util::ClearTimeSpanToStr(90061), "1天01:01:01");
    EXPECT_EQ(Util::PveResultTimeSpanToStr(std::chrono::minutes(5)), "05分钟");
    EXPECT_EQ(Util::PveResultTimeSpanToStr(std::chrono::seconds(0)), "0");
    // Hours appear from 3600 seconds and are not turned into days, so 90000 shows as 25 hours.
    for (T t : {T{59, "00:59"}, T{3599, "59:59"}, T{3600, "01:00:00"}, T{36000, "10:00:00"}, T{90000, "25:00:00"}})
        EXPECT_EQ(DatePassHelper::splitSecondToString(t.seconds), t.text);
    EXPECT_EQ(DatePassHelper::splitSecondToStringAct(90061), "1天1时1分1秒");
    EXPECT_EQ(DatePassHelper::splitSecondToStringAct(0), "0天0时0分0秒");
    EXPECT_EQ(DatePassHelper::splitSecondToStringSubscribe(3660), "1小时1分钟");
    // The subscription text has no day part, and the day in 90061 is dropped.
    EXPECT_EQ(DatePassHelper::splitSecondToStringSubscribe(90061), "1小时1分钟");
}

TEST_F(ProfileTest, HowLongAgoAndTimeStamps) {
    Util::DateTime now = Local(2026, 12, 24, 14, 5, 9);
    FixClock(now);
    using std::chrono::seconds;
    struct T {
        long long ago;
        const char* text;
    };
    // Weeks begin after the seventh day: exactly 7 days still count as days, 8 days give one week.
    for (T t : {T{90, "1分钟前"}, T{59, "刚刚"}, T{36 * 3600, "1天前"}, T{8 * 86400, "1周前"}, T{7 * 86400, "7天前"}})
        EXPECT_EQ(Util::DateStringFromNow(now - seconds(t.ago)), t.text) << t.ago;
    EXPECT_EQ(Util::FormatDate(now, "yyyyMMddhhmmss"), "20261224020509");  // the 12-hour stamp
    // Midnight is hour 12 on the 12-hour clock, not 00.
    EXPECT_EQ(Util::FormatDate(Local(2026, 1, 2, 0, 0, 0), "hh"), "12");
    // Despite the order in its name, this format puts the month first and uses the 24-hour clock.
    EXPECT_EQ(DatePassHelper::getNowString(DateFormat::ddMMyyyyhhmmss), "12/24/2026 14:05:09");
}

TEST_F(ProfileTest, TimeMarks) {
    FixClock(Local(2026, 12, 24, 10, 0, 0));
    // Asking for the seconds of an unknown mark gives -1 and stores nothing. Asking for the days,
    // as below, gives 0 and stores today's date.
    EXPECT_EQ(DatePassHelper::getSecPassed("ActEnd"), -1);
    EXPECT_FALSE(engine::Settings::HasKey("ActEnd"));
    EXPECT_EQ(DatePassHelper::getDayPassed("Day"), 0);
    EXPECT_EQ(engine::Settings::GetString("Day"), "12/24/2026");
    DatePassHelper::saveNowToPref("ActEnd", DateFormat::ddMMyyyyhhmmss, 90);
    // The clock has not moved since the mark was saved, so the 90 seconds come wholly from the
    // offset given there.
    EXPECT_EQ(DatePassHelper::getSecPassed("ActEnd"), 90);
    FixClock(Local(2026, 12, 26, 9, 0, 0));
    // Only 47 hours lie between the two clock settings, but the mark holds a date without a time,
    // so two days have passed.
    EXPECT_EQ(DatePassHelper::getDayPassed("Day"), 2);
    engine::Settings::SetString("Bad", "yesterday");
    // An unreadable mark gives 0, which tells it apart from a missing one.
    EXPECT_EQ(DatePassHelper::getSecPassed("Bad"), 0);
    int trues = 0, falses = 0;
    DatePassHelper::processIfNewDay(
        "D", DateFormat::ddMMyyyy, [&] { ++trues; }, [&] { ++falses; }, true);
    // The first call has stored the date, so the same day is no longer new and the other callback
    // runs.
    DatePassHelper::processIfNewDay(
        "D", DateFormat::ddMMyyyy, [&] { ++trues; }, [&] { ++falses; }, true);
    EXPECT_EQ(trues, 1);
    EXPECT_EQ(falses, 1);
}

TEST_F(ProfileTest, CountdownReportsEachSecondThenFinishes) {
    std::vector<int> seen;
    bool finished = false;
    DatePassHelper::startCountDownSec(
        3, 0, [&](int v) { seen.push_back(v); }, [&] { finished = true; });
    // 120 frames make two seconds, and the extra one carries the sum safely past the mark despite
    // float rounding. The start value 3 itself is never reported.
    for (int i = 0; i < 121; ++i) engine::Scene::Current().Frame(1.0f / 60);
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));
    EXPECT_FALSE(finished);
    for (int i = 0; i < 60; ++i) engine::Scene::Current().Frame(1.0f / 60);
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(finished);
    bool atOnce = false;
    // A countdown from zero finishes inside the call, without a frame and without needing the
    // callback for each second.
    DatePassHelper::startCountDownSec(0, 0, nullptr, [&] { atOnce = true; });
    EXPECT_TRUE(atOnce);
}

TEST_F(ProfileTest, UpdatableFilesPreferTheWritableFolder) {
    // myHotfix exists in both places, view only in the package, and gone in neither.
    Write(Package() / "Lua_1/Hotfix/myHotfix.lua", "packaged");
    Write(Package() / "Lua_1/view.lua", "packaged");
    Write(Files() / "Lua_1/Hotfix/myHotfix.lua", "updated");
    Write(Package() / "Config/tips.json", "{}");
    EXPECT_EQ(Util::GetLuaFilePath("Hotfix/myHotfix"),
              Util::GetPersistentAssetsPath(true) + "Lua_1/Hotfix/myHotfix.lua");
    EXPECT_EQ(Util::ReadAllBytes(Util::GetLuaFilePath("Hotfix/myHotfix")), "updated");
    EXPECT_EQ(Util::GetLuaFilePath("view"), Util::GetPackagedAssetsPath() + "Lua_1/view.lua");
    // For a file found nowhere the packaged path is still returned, so a path alone does not prove
    // that the file exists.
    EXPECT_EQ(Util::GetLuaFilePath("gone"), Util::GetPackagedAssetsPath() + "Lua_1/gone.lua");
    EXPECT_FALSE(Util::IsLuaFileExists("gone"));
    EXPECT_EQ(Util::GetConfigFilePath("tips"), Util::GetPackagedAssetsPath() + "Config/tips.json");
    EXPECT_EQ(Util::GetPersistentAssetsPath(true), "file://" + Util::GetPersistentAssetsPath(false));
    EXPECT_EQ(Util::GetPersistentAssetsPath(false).back(), '/');
    EXPECT_EQ(Util::ReadAllBytes("file:///no/such/file"), "");
    EXPECT_FALSE(Util::ReadFile("missing.bin"));
}

TEST(UtilFiles, OnlyWebAddressesAreHandedToTheSystem) {
    std::vector<std::string> opened;
    // The opener records addresses instead of opening them. It refers to a local list and must be
    // taken out again before the test ends.
    engine::Window::SetAddressOpener([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    Util::OpenUrl("http://127.0.0.1/policy.html");
    Util::OpenUrl("file:///policy.html");
    Util::OpenUrl("javascript:alert(1)");
    engine::Window::SetAddressOpener(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{"http://127.0.0.1/policy.html"});
    EXPECT_FALSE(engine::Window::OpenAddress("http://127.0.0.1/"));  // no window: nothing is asked
}

TEST_F(ProfileTest, ContentVersion) {
    // With nothing stored, reading gives the default and also writes it, under the digest of the
    // key's name.
    EXPECT_EQ(Util::GetVersion(), "1.0.0");
    EXPECT_EQ(engine::Settings::GetString(Util::GetMd5("cur_version")), "1.0.0");
    Util::SetVersion("");
    EXPECT_EQ(Util::GetVersion(), "1.0.0");
    Util::SetVersion("1.0.7");
    EXPECT_EQ(Util::GetVersion(), "1.0.7");
    Util::SetVersion("2.3.9");
    Util::AddVersion(true);
    // The last part counts up as a number without carrying into the middle one, so 9 becomes 10,
    // and the first part comes out as 1.
    EXPECT_EQ(Util::GetVersion(), "1.3.10");
    EXPECT_EQ(Util::ClearFileKey(12), Util::GetMd5("is_clear_file_12"));
}

TEST_F(ProfileTest, SaveFileWritesWholeAndReportsAFailedWrite) {
    EXPECT_TRUE(Util::SaveFile("update.zip", "bytes"));
    EXPECT_EQ(Util::ReadFile("update.zip"), "bytes");
    EXPECT_FALSE(fs::exists(Files() / "update.zip.part"));
    fs::create_directories(Files() / "taken");
    EXPECT_FALSE(Util::SaveFile("taken", "x"));  // a folder stands where the file should go
    // Without write permission no new file can be created in the folder.
    fs::permissions(Files(), fs::perms::owner_read | fs::perms::owner_exec);
    bool wrote = Util::SaveFile("other.bin", "x");
    // The rights are given back before anything is checked, so that TearDown can delete the
    // folder.
    fs::permissions(Files(), fs::perms::owner_all);
    // Root is not bound by permission bits, so the write may succeed there.
    if (getuid() != 0) {
        EXPECT_FALSE(wrote);
    }
}

TEST_F(ProfileTest, TheWipeReachesOnlyTheWritableFolderAndFollowsNoLink) {
    fs::path outside = root / "outside";
    Write(outside / "keep.txt", "keep");
    Write(Files() / "a/b/c.txt", "x");
    // Both links lie inside the writable folder but point out of it, one to a folder and one to a
    // file.
    fs::create_directory_symlink(outside, Files() / "a/link");
    fs::create_symlink(outside / "keep.txt", Files() / "file-link");
    Util::DeleteDirs((Files() / "a/link").string() + "/..");  // resolves outside the folder's tree: refused
    Util::DeleteDirs(outside.string());
    // The trailing slash makes the path mean the link's target instead of the link itself.
    Util::DeleteDirs((Files() / "a/link").string() + "/");
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    EXPECT_TRUE(fs::exists(Files() / "a/b/c.txt"));
    Util::ClearPersistentAssets();
    // The folder goes together with the links in it, while what they point to stays.
    EXPECT_FALSE(fs::exists(Files()));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    // The settings lie in the profile but beside the files folder, so the wipe does not take them.
    EXPECT_TRUE(fs::exists(root / "profile" / "settings.db"));
    Util::ClearPersistentAssets();  // a folder that is gone: nothing to do
}
