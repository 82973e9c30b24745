/*
 * Checks that the web-service reply records are filled correctly from JSON and that the request
 * enums map to the right paths. The sample JSON and the comparison are both generated by walking a
 * record's reflected description, so one pair of recursive templates serves all the record types,
 * nested ones and lists included. Hand-written replies then cover what generated data cannot:
 * nulls, absent keys, wrong kinds and broken text.
 */
#include <gtest/gtest.h>

#include "game/core/UtilRecords.h"
#include "game/webservices/ActRecords.h"
#include "game/webservices/ConfigRecords.h"
#include "game/webservices/HbRecords.h"
#include "game/webservices/HostRecords.h"
#include "game/webservices/LoginRecords.h"
#include "game/webservices/SignRecords.h"
#include "game/webservices/SubscribeRecords.h"
#include "game/webservices/WebType.h"

using Json = Util::Json;

namespace {

// A JSON text for a record with a distinct value in every field (two elements in every list),
// made from the record's description, and the check that the reader put each one in place.
template <class T>
Json Sample(int& seed);

// Raises the shared seed before choosing a value, so neighbouring fields differ and a swapped pair
// is noticed. From seed 0, an int, a string and a float in that order become 1, "text2" and 3.5.
template <class F>
Json SampleValue(int& seed) {
    ++seed;
    // Tested before the integral case because bool is an integral type too and would otherwise be
    // written as a number, not as true or false.
    if constexpr (std::is_same_v<F, bool>) {
        return seed % 2 == 0;
    } else if constexpr (std::is_integral_v<F>) {
        return seed;
    } else if constexpr (std::is_floating_point_v<F>) {
        // A half is exact in binary, so the value survives the trip through text and the narrowing
        // to float.
        return seed + 0.5;
    } else if constexpr (std::is_same_v<F, std::string>) {
        return "text" + std::to_string(seed);
    } else if constexpr (json_record::IsVector<F>::value) {
        // A braced list is evaluated left to right, so the first element takes the lower seeds and
        // the second the next ones. Swapped elements would therefore fail the check.
        return Json::array({SampleValue<typename F::value_type>(seed), SampleValue<typename F::value_type>(seed)});
    } else if constexpr (json_record::IsShared<F>::value) {
        return Sample<typename F::element_type>(seed);
    } else {
        return Sample<F>(seed);
    }
}

template <class T>
Json Sample(int& seed) {
    Json j = Json::object();
    engine::reflect::ForEachMember<T>([&](const auto& m) {
        using P = std::remove_cvref_t<decltype(m.ptr)>;
        // A description can list methods as well; only data members have a JSON value.
        if constexpr (std::is_member_object_pointer_v<P>) {
            using F = std::remove_cvref_t<decltype(std::declval<T&>().*(m.ptr))>;
            j[std::string(m.name)] = SampleValue<F>(seed);
        }
    });
    return j;
}

// Declared ahead because CheckValue and Check call each other for nested records.
template <class T>
void Check(const T& record, const Json& j, const std::string& where);

template <class F>
void CheckValue(const F& v, const Json& j, const std::string& where) {
    if constexpr (std::is_same_v<F, bool> || std::is_integral_v<F> || std::is_same_v<F, std::string>) {
        EXPECT_EQ(v, j.get<F>()) << where;
    } else if constexpr (std::is_floating_point_v<F>) {
        // JSON numbers are held as doubles, so both sides are brought to float before the tolerant
        // comparison.
        EXPECT_FLOAT_EQ(static_cast<float>(v), j.get<float>()) << where;
    } else if constexpr (json_record::IsVector<F>::value) {
        // Stops this call on a size mismatch, which keeps the loop from indexing past the end of
        // the shorter list.
        ASSERT_EQ(v.size(), j.size()) << where;
        for (size_t i = 0; i < v.size(); ++i) CheckValue(v[i], j[i], where + "[" + std::to_string(i) + "]");
    } else if constexpr (json_record::IsShared<F>::value) {
        // The pointer must be set before it is dereferenced; a nested record left out by the
        // reader is reported here by its path.
        ASSERT_TRUE(v) << where;
        Check(*v, j, where);
    } else {
        Check(v, j, where);
    }
}

template <class T>
void Check(const T& record, const Json& j, const std::string& where) {
    // Extends the path at each level, so a failure names its field, such as "UserInfoSS.data.uid".
    engine::reflect::ForEachMember<T>([&](const auto& m) {
        using P = std::remove_cvref_t<decltype(m.ptr)>;
        if constexpr (std::is_member_object_pointer_v<P>)
            CheckValue(record.*(m.ptr), j[std::string(m.name)], where + "." + std::string(m.name));
    });
}

// Runs the same round trip for each type in the pack, restarting the seed at zero so that one
// record's sample does not depend on the others.
template <class... T>
void RoundTripAll() {
    (
        [] {
            int seed = 0;
            Json j = Sample<T>(seed);
            // A key that no field describes must be passed over without an error.
            j["keyWithoutAField"] = "ignored";
            // Goes through text, so the parser is tested along with the field mapping.
            T record = Util::FromJson<T>(j.dump());
            Check(record, j, std::string(engine::reflect::Description<T>::kName));
        }(),
        ...);
}

}  // namespace

// The list is kept by hand: a new reply record is covered only once it is added here.
TEST(ReplyRecords, EveryRecordIsFilledFromJsonByItsDescription) {
    RoundTripAll<UserData, UserInit, UserInfoData, UserInfoSS, UpdateLevelData, UpdateLevel, UserScore,
                 LoadConfigureData, Sys_Config, LoadConfigureJson, InsertData, XishuData, UseCondition, HBData,
                 MyHbData, UserHb, Draw_Task, HBDataList, HbTaskData, UpdateHbTask, Hb_info, GetActiveHbData,
                 GetActiveHb, UserSignInfo, Sign_ConfData, Draw_ConfData, GetSignConfData, GetSignConfJson,
                 SignAdd_SignInfo, SignAddData, SignAdd, Use_Condition, Draw_InfoData, Make_Conf, Draw_Info,
                 Draw_InfoMakeDraw, SubscribeWebGet, SubscribeWeb, Act_Info, Act_Info_Data, ActInfoList, ActInfo,
                 ActDataPer, ActListData, ActList, UserRank, UserSelfRank, ActRankData, ActRank, RewardData, UserReward,
                 WXBindData, WXBindDatas, AdData, Item>();
}

// The null user_icon also shows that a null where a string belongs does not make the reader throw.
TEST(ReplyRecords, AReplyAsTheServerWritesIt) {
    auto r = Util::FromJson<ActRank>(R"({"status":200,"msg":"ok","errorMsg":"",
        "data":{"user_self_rank":{"uid":7,"user_name":"我","rank":3,"amount":500},
                "list":[{"uid":1,"user_name":"甲","user_score":90,"rank":1,"user_icon":""},
                        {"uid":2,"user_name":"乙","user_score":80,"rank":2,"user_icon":null}],
                "act_info":null}})");
    EXPECT_EQ(r.status, 200);
    ASSERT_TRUE(r.data);
    ASSERT_EQ(r.data->list.size(), 2u);
    EXPECT_EQ(r.data->list[1].user_name, "乙");
    EXPECT_EQ(r.data->list[1].user_score, 80);
    EXPECT_EQ(r.data->user_self_rank->amount, 500);
    EXPECT_FALSE(r.data->act_info);  // null leaves the nested record none

    auto info = Util::FromJson<UserInfoSS>(R"({"status":200})");
    EXPECT_FALSE(info.data);  // readers must test it before use
}

// The error must carry the full key path, as in "data.uid". The cases are a quoted number, a
// string for a nested integer, a list for an object, a fraction for an integer, and 99999999999,
// which does not fit 32 bits.
TEST(ReplyRecords, AValueOfTheWrongKindOrABrokenTextThrowsNamingTheKey) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    for (const Case& c : {Case{R"({"status":"200"})", "status"}, Case{R"({"data":{"uid":"x"}})", "data.uid"},
                          Case{R"({"data":[1]})", "data"}, Case{R"({"data":{"user_level":3.5}})", "data.user_level"},
                          Case{R"({"data":{"uid":99999999999}})", "data.uid"}}) {
        try {
            Util::FromJson<UserInfoSS>(c.text);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << c.text;
        } catch (const JsonRecordError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
    // Empty text, text cut short and a list at the top level must throw too, though the type of
    // the exception is left open.
    EXPECT_ANY_THROW(Util::FromJson<UserInfoSS>(""));
    EXPECT_ANY_THROW(Util::FromJson<UserInfoSS>(R"({"status":200,"data":{"uid")"));
    EXPECT_ANY_THROW(Util::FromJson<UserInfoSS>("[]"));
}

TEST(WebTypes, PathsAreTheMembersDescriptions) {
    EXPECT_EQ(EnumExtension::GetDescription(WebType::MyHb), EnumExtension::GetDescription(WebType::MyHbRefresh));
    EXPECT_EQ(EnumExtension::GetDescription(WebType::GetActRankSecond), "/act/getActRank");
    EXPECT_EQ(EnumExtension::GetDescription(WebType::OfflineRwardInfo), "/user/offLineRewordInfo");
    EXPECT_EQ(EnumExtension::GetDescription(WebType::LoadConfigure), "/configure/loadconfigure");
    EXPECT_EQ(EnumExtension::GetDescription(ForDataWebType::UserInfo), "/user/userInfo");
    // The table must have one entry per position, each holding the enum value equal to its index,
    // so adding or moving a member means updating the table and this count.
    EXPECT_EQ(std::size(EnumTexts<WebType>::kTexts), 34u);
    for (size_t i = 0; i < std::size(EnumTexts<WebType>::kTexts); ++i)
        EXPECT_EQ(static_cast<size_t>(EnumTexts<WebType>::kTexts[i].value), i);
    // 40 lies past the last entry; with true as the second argument the lookup gives an empty
    // result.
    EXPECT_FALSE(EnumExtension::GetDescription(static_cast<WebType>(40), true));
    EXPECT_THROW(EnumClass::GetEnumString(WebType::MyHb), std::out_of_range);
}
