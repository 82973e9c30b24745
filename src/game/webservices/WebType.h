#pragma once
// The web API's request kinds. Each member's description is its path, so EnumExtension turns a
// kind into the path that HttpTool posts to.
#include <stdexcept>
#include <string>

#include "game/core/Util.h"

enum class WebType {
    UserInit = 0,
    UserInfo = 1,
    UpdateLevel = 2,
    AtListGetReward = 3,
    UpdateScore = 4,
    MyHb = 5,
    MyHbRefresh = 6,
    UpdateHbTask = 7,
    GetActInfo = 8,
    GetActRank = 9,
    GetActRankSecond = 10,
    GetActList = 11,
    WXBind = 12,
    Tradeout = 13,
    OfflineRwardInfo = 14,
    UpdateOffLine = 15,
    UpdateHbTaskByPersent = 16,
    UpdateHbTaskAuto = 17,
    GetMakeDraw = 18,
    AddMakeDraw = 19,
    TradeoutMakeDraw = 20,
    GetActiveHb = 21,
    AdHis = 22,
    AdScreenHis = 23,
    LoadConfigure = 24,
    GetSignConf = 25,
    SignAdd = 26,
    SignGetDrawConf = 27,
    SignTradeout = 28,
    GetArticleShare = 29,
    GetArticleShareTimes = 30,
    ArticleTradeout = 31,
    UpdateHbTicket = 32,
    UpdateHbTicketAd = 33,
};

// The kinds of the login chain.
enum class ForDataWebType { UserInit = 0, UserInfo = 1, LoadConfigure = 2 };

template <>
struct EnumTexts<WebType> {
    using W = WebType;
    static constexpr EnumText<WebType> kTexts[] = {
        {W::UserInit, "UserInit", "/user/userInit"},
        {W::UserInfo, "UserInfo", "/user/userInfo"},
        {W::UpdateLevel, "UpdateLevel", "/user/updateLevel"},
        {W::AtListGetReward, "AtListGetReward", "/user/getReward"},
        {W::UpdateScore, "UpdateScore", "/user/updateScore"},
        {W::MyHb, "MyHb", "/user/myHb"},
        {W::MyHbRefresh, "MyHbRefresh", "/user/myHb"},
        {W::UpdateHbTask, "UpdateHbTask", "/user/updateHbTask"},
        {W::GetActInfo, "GetActInfo", "/act/getActInfo"},
        {W::GetActRank, "GetActRank", "/act/getActRank"},
        {W::GetActRankSecond, "GetActRankSecond", "/act/getActRank"},
        {W::GetActList, "GetActList", "/act/getActList"},
        {W::WXBind, "WXBind", "/user/wxBind"},
        {W::Tradeout, "Tradeout", "/user/tradeout"},
        {W::OfflineRwardInfo, "OfflineRwardInfo", "/user/offLineRewordInfo"},
        {W::UpdateOffLine, "UpdateOffLine", "/user/updateOffLine"},
        {W::UpdateHbTaskByPersent, "UpdateHbTaskByPersent", "/user/updateHbTaskByPersent"},
        {W::UpdateHbTaskAuto, "UpdateHbTaskAuto", "/user/updateHbTaskAuto"},
        {W::GetMakeDraw, "GetMakeDraw", "/user/getMakeDraw"},
        {W::AddMakeDraw, "AddMakeDraw", "/user/addMakeDraw"},
        {W::TradeoutMakeDraw, "TradeoutMakeDraw", "/user/tradeoutMakeDraw"},
        {W::GetActiveHb, "GetActiveHb", "/user/getActiveHb"},
        {W::AdHis, "AdHis", "/user/adHis"},
        {W::AdScreenHis, "AdScreenHis", "/user/adScreenHis"},
        {W::LoadConfigure, "LoadConfigure", "/configure/loadconfigure"},
        {W::GetSignConf, "GetSignConf", "/sign/getSignConf"},
        {W::SignAdd, "SignAdd", "/sign/add"},
        {W::SignGetDrawConf, "SignGetDrawConf", "/sign/getDrawConf"},
        {W::SignTradeout, "SignTradeout", "/sign/tradeout"},
        {W::GetArticleShare, "GetArticleShare", "/article/getArticleShare"},
        {W::GetArticleShareTimes, "GetArticleShareTimes", "/article/getArticleShareTimes"},
        {W::ArticleTradeout, "ArticleTradeout", "/article/tradeout"},
        {W::UpdateHbTicket, "UpdateHbTicket", "/user/updateHbTicket"},
        {W::UpdateHbTicketAd, "UpdateHbTicketAd", "/user/updateHbTicketAd"},
    };
};

template <>
struct EnumTexts<ForDataWebType> {
    static constexpr EnumText<ForDataWebType> kTexts[] = {
        {ForDataWebType::UserInit, "UserInit", "/user/userInit"},
        {ForDataWebType::UserInfo, "UserInfo", "/user/userInfo"},
        {ForDataWebType::LoadConfigure, "LoadConfigure", "/configure/loadconfigure"},
    };
};

// A kind's path: the description of its member.
class EnumExtension {
public:
    template <class E>
    static std::string GetDescription(E value) {
        return Util::GetEnumStr(value);
    }
    // By the member's name: none (nullopt) when the value is no member; the description when it
    // has one, else the name when nameInstend is set.
    template <class E>
    static std::optional<std::string> GetDescription(E value, bool nameInstend) {
        for (const auto& t : EnumTexts<E>::kTexts) {
            if (t.value != value) continue;
            if (!t.description.empty()) return std::string(t.description);
            if (nameInstend) return std::string(t.name);
            return std::nullopt;
        }
        return std::nullopt;
    }
};

class EnumClass {
public:
    [[noreturn]] static std::string GetEnumString(WebType webType) {
        throw std::out_of_range("webType: " + std::to_string(static_cast<int>(webType)));
    }
};
