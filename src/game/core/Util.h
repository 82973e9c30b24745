#pragma once
// The game's static helpers: where its files are and how they are read, the content version,
// digests and signing texts, text utilities, JSON value conversions, and time texts.
// Sources by topic: UtilFiles.cpp, UtilText.cpp, UtilJson.cpp, UtilTime.cpp; the record reader
// (FromJson, LoadJson) is in UtilRecords.h. Chance, geometry, scene-object, picture and tween
// helpers come from its base, UtilGeometry.
#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Describe.h"
#include "engine/reflect/Math.h"
#include "game/core/Modules.h"
#include "game/core/UtilGeometry.h"

// A JSON value crosses to scripts as values do: an object as a list of {key, value} pairs in its
// order (as maps cross), an array as a list, null as none. A list handed back whose entries are all
// {text, value} pairs is an object; any other list is an array.
template <>
struct engine::reflect::ValueTraits<nlohmann::ordered_json> {
    static constexpr bool convertible = true;
    static Value To(const nlohmann::ordered_json& json);
    static nlohmann::ordered_json From(const Value& value);
};

// Enumerations that name their members for texts (GetEnumStr, request paths) specialise this with
// a table of {member, name, description}; an empty description means the member has none.
template <class E>
struct EnumTexts;

template <class E>
struct EnumText {
    E value;
    std::string_view name;
    std::string_view description;
};

class Util : public UtilGeometry {
    DESCRIBED(Util, UtilGeometry)
public:
    using Json = nlohmann::ordered_json;
    // A local or UTC calendar time, to the second; which of the two is told by each operation.
    using DateTime = std::chrono::sys_seconds;
    using TimeSpan = std::chrono::seconds;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // ---- folders, local reads and the content version ----
    static std::string GetPersistentAssetsPath(bool iswww);
    static std::string GetPackagedAssetsPath();
    static std::string GetLuaFilePath(const std::string& path);
    static std::string GetLuaLocalPath(const std::string& path);
    static std::string GetConfigFilePath(const std::string& path);
    static bool IsFileExists(const std::string& path);
    static bool IsLuaFileExists(const std::string& path);
    // The loaded bytes; empty when the load failed.
    static std::string ReadAllBytes(const std::string& path);
    static std::string GetTextFromFile(const std::string& name);
    static std::string GetConfigText(const std::string& path);

    // Writes a file of the writable folder whole: false when it cannot be written.
    static bool SaveFile(const std::string& fileName, const std::string& bytes);
    static std::optional<std::string> ReadFile(const std::string& fileName);
    static std::optional<std::vector<std::string>> ReadFileList(const std::string& path);
    static void ClearPersistentAssets();
    // Deletes a folder with everything in it. Only the writable folder and what lies inside it can
    // be deleted, and symbolic links are removed as links, never followed.
    static void DeleteDirs(const std::string& dirs);

    static std::string GetVersion();
    static void SetVersion(const std::string& version);
    static void AddVersion(bool hotfix);
    // The stored-settings key of the first-run flag of a build.
    static std::string ClearFileKey(int playerBuild);

    static std::string GetOperatingSystem();
    static void OpenUrl(const std::string& url);
    static bool IsHuaweiSDK() { return false; }
    static bool IsOppoSDK() { return false; }
    static bool IsYYBSDK() { return false; }
    static bool IsVIVOSDK() { return false; }
    static bool IsPlatformIos() { return false; }

    // ---- digests, signing and texts ----
    static std::string GetMd5(const std::string& strToEncrypt);
    static std::string GetSortValuesString(const std::map<std::string, std::string>& list, const std::string& sep_str);
    static std::string Sign(const std::map<std::string, std::string>& list, const std::string& secret_key);
    static std::vector<std::pair<std::string, std::string>> DictToForm(const std::map<std::string, std::string>& list,
                                                                       const std::string& secret_key);
    template <class E>
    static std::string GetEnumStr(E value) {
        for (const auto& t : EnumTexts<E>::kTexts)
            if (t.value == value) return std::string(t.description.empty() ? t.name : t.description);
        return std::to_string(static_cast<long long>(value));
    }
    static int GetLength(const std::string& str);
    static std::string GetStringBuilder(const std::vector<std::string>& args);
    // A digit "0" to "9" as its Chinese numeral character (UTF-8); throws on any other character.
    static std::string NumToChineseChar(char x);
    static std::string NumToChinese(int num);
    static void Log(const std::string& text) { Modules::Log(text); }
    static void LogError(const std::string& text) { Modules::LogError(text); }
    static void LogWarning(const std::string& text) { Modules::LogWarning(text); }
    template <class... A>
    static void LogErrorFormat(std::string_view format, const A&... args) {
        Modules::LogErrorFormat(format, args...);
    }

    // ---- JSON values ----
    // A JSON null gives a null value (none); a value of another kind than asked throws.
    static Json GetJsonObject(const std::string& json);
    static Json GetJsonArray(const std::string& json);
    static Json GetJsonArrayWithKey(const std::string& json, const std::string& key);
    // Member lookup that throws for a missing member, as every reply reader relies on.
    static const Json& Member(const Json& object, const std::string& key);
    static bool Has(const Json& object, const std::string& key);
    static std::vector<Json> JsonArrayToList(const Json& obj);
    static bool JsonTryGetInt(const Json& data, const std::string& key, int& value);
    static int GetInt(const Json& val);
    static int GetInt(const std::string& str);
    static bool GetBool(const Json& val);
    static float GetFloat(const Json& p_val);
    static double GetDouble(const Json& val);
    static std::string GetString(const Json& val);
    static std::string GetObject(const std::string& json) { return json; }
    static bool IsNull(const Json& obj);
    template <class T>
    static bool IsNull(const T& obj) {
        return !obj;
    }
    static engine::Vec2 ParseVector2(const Json& obj);
    static engine::Vec2 ParseVector3(const Json& obj);
    static engine::Vec3 ParseVector3Full(const Json& json);
    static Json Vector2ToJson(engine::Vec2 v);
    static Json Vector3ToJson(engine::Vec3 v);

    // Reads JSON text into a described record (see UtilRecords.h).
    template <class T>
    static T FromJson(std::string_view json);
    template <class T>
    static std::shared_ptr<T> LoadJson(const std::string& filename);

    // ---- time ----
    static int Now();
    static DateTime DateNow();
    static DateTime UtcNow();
    static int DateTimeToTimestamp(DateTime dt);
    static DateTime TimestampToDateTime(int seconds) { return TimestampToDateTime(static_cast<double>(seconds)); }
    static DateTime TimestampToDateTime(double seconds);
    static DateTime TimeToDateTime(double millseconds);
    static int TimeDiff(DateTime dt, DateTime df);
    static bool TimeSpanIsZero(TimeSpan ts);
    static void TimeConsume(const std::function<void()>& action, const std::string& tag);
    static std::string TimeSpanToStr(int seconds) { return TimeSpanToStr(TimeSpan(seconds)); }
    static std::string TimeSpanToStr(TimeSpan ts);
    static std::string ClearTimeToSec(int seconds);
    static std::string ClearTimeSpanToStr(int seconds) { return ClearTimeSpanToStr(TimeSpan(seconds)); }
    static std::string ClearTimeSpanToStr(TimeSpan ts);
    static std::string PveResultTimeSpanToStr(TimeSpan ts);
    static std::string DiffDate(DateTime dt);
    static std::string DiffDate2(DateTime dt);
    static std::string DateStringFromNow(DateTime dt);

    // The local clock. It is an input like chance: tests set a fixed one; none restores the system's.
    static void SetClock(Clock clock);
    static std::chrono::system_clock::time_point ClockNow();
    // Local calendar time of an instant and back.
    static DateTime ToLocal(std::chrono::system_clock::time_point t);
    static std::chrono::system_clock::time_point FromLocal(DateTime local);
    // "MM/dd/yyyy HH:mm:ss"-style texts: yyyy MM dd HH hh mm ss are replaced, other characters kept.
    static std::string FormatDate(DateTime dt, std::string_view pattern);
    // Reads a text written with FormatDate's pattern exactly; none when it does not match.
    static std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern);
};

DESCRIBE(Util, GetPersistentAssetsPath, GetPackagedAssetsPath, GetLuaFilePath, GetLuaLocalPath, GetConfigFilePath,
         IsFileExists, IsLuaFileExists, ReadAllBytes, GetTextFromFile, GetConfigText, SaveFile, ClearPersistentAssets,
         DeleteDirs, GetVersion, SetVersion, AddVersion, GetOperatingSystem, OpenUrl, IsHuaweiSDK, IsOppoSDK, IsYYBSDK,
         IsVIVOSDK, IsPlatformIos, GetMd5, GetSortValuesString, Sign, GetLength, GetStringBuilder, NumToChinese, Log,
         LogError, LogWarning, Now, ClearTimeToSec)
