// The upgrade query, the login chain, level and score, offline time and advertisement history.
#include <openssl/rand.h>

#include <algorithm>
#include <stdexcept>

#include "standin/server/ApiService.h"
#include "standin/server/StandinTime.h"

namespace standin {
namespace {

constexpr int64_t kMostLevel = 1'000'000;

std::string NewLoginToken() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes for a login token");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    for (unsigned char b : bytes) {
        token.push_back(kHex[b >> 4]);
        token.push_back(kHex[b & 0xF]);
    }
    return token;
}

}  // namespace

ApiService::Json ApiService::UpgradeQuery(Call& call) {
    UpgradeOffer offer =
        upgrade.value_or(UpgradeOffer{rules.Text("/upgrade/package_url"), rules.Text("/upgrade/content_version"),
                                      rules.Text("/upgrade/content_url")});
    auto version = call.request.headers.find("version");
    const std::string clientVersion = version == call.request.headers.end() ? std::string() : version->second;
    Json data = Json::object();
    if (!offer.packageUrl.empty()) {
        data["upgrade_force"] = 2;
        data["upgrade_url"] = offer.packageUrl;
        data["upgrade_version"] = "";
    } else if (!offer.contentVersion.empty() && CompareVersions(clientVersion, offer.contentVersion) < 0) {
        data["upgrade_force"] = 1;
        data["upgrade_url"] = offer.contentUrl;
        data["upgrade_version"] = offer.contentVersion;
    } else {
        data["upgrade_force"] = 0;
        data["upgrade_url"] = "";
        data["upgrade_version"] = "";
    }
    return Ok(std::move(data));
}

std::string ApiService::PlayerName(Call& call, const StandinStore::Player& player) {
    auto device = call.request.headers.find("deviceId");
    if (device != call.request.headers.end() && !device->second.empty())
        if (auto row = store.ScoreOf(device->second); row && !row->name.empty()) return row->name;
    return player.userName;
}

ApiService::Json ApiService::UserInit(Call& call) {
    std::string registration = Field(call, "uc_token");
    if (registration.empty()) Refuse(400, "缺少注册信息");
    std::string digest = RequestSignature::Sha256Hex(registration);
    auto player = store.PlayerByRegistration(digest);
    if (!player) player = store.AddPlayer(digest, rules.Integer("/player/first_uid"), rules.Text("/player/name"));
    std::string token = NewLoginToken();
    store.SetLogin(player->uid, RequestSignature::Sha256Hex(token));
    call.player = player;
    Json data = Json::object();
    data["uid"] = player->uid;
    data["uc_id"] = std::to_string(player->uid);
    data["user_name"] = PlayerName(call, *player);
    data["user_score"] = player->score;
    data["user_level"] = player->level;
    data["user_token"] = token;
    data["wx_bang"] = Linked(call) ? "1" : "0";
    return Ok(std::move(data));
}

ApiService::Json ApiService::LoadConfigure(Call&) {
    Json data = Json::object();
    data["sys_config"] = rules.At("/sys_config");
    return Ok(std::move(data));
}

ApiService::Json ApiService::UserInfo(Call& call) {
    StandinStore::Player& me = Me(call);
    std::string today = StandinTime::DayKey(call.now);
    bool newDay = me.lastDay != today;
    me.lastDay = today;
    store.SavePlayer(me);
    Json data = Json::object();
    data["uid"] = me.uid;
    data["uc_id"] = std::to_string(me.uid);
    data["user_name"] = PlayerName(call, me);
    data["user_score"] = me.score;
    data["user_level"] = me.level;
    data["hongbao_ticket"] = Balance(call);
    data["wx_bang"] = Linked(call) ? "1" : "0";
    data["is_New_day"] = newDay ? 1 : 0;
    data["user_ad_max"] = AdsToday(call) >= rules.Integer("/ads/daily_limit");
    return Ok(std::move(data));
}

ApiService::Json ApiService::UpdateLevel(Call& call) {
    StandinStore::Player& me = Me(call);
    int64_t level = IntegerField(call, "user_level", 0, kMostLevel);
    int64_t score = IntegerField(call, "user_score", 0, rules.Integer("/player/most_level_score"));
    // A late or repeated report never takes progress back.
    me.level = std::max(me.level, level);
    me.score += score;
    store.SavePlayer(me);
    Json book = store.Book(me.uid, "red_packets");
    auto contest = ContestAt(call.now);
    Json data = Json::object();
    data["have_act"] = contest && call.now >= contest->opens;
    data["have_hb"] = ActiveRedPacket(call, book).has_value();
    return Ok(std::move(data));
}

ApiService::Json ApiService::OfflineRewardInfo(Call& call) {
    Json book = store.Book(Me(call).uid, "offline");
    int64_t since = book.value("since", int64_t{0});
    int64_t away = since > 0 ? std::max<int64_t>(0, call.now - since) : 0;
    int64_t hours = away / 3600, minutes = away % 3600 / 60;
    Json data = Json::object();
    data["reward_persent"] =
        std::min(hours * rules.Integer("/offline/percent_per_hour"), rules.Integer("/offline/most_percent"));
    data["hour"] = hours;
    data["minute"] = minutes;
    return Ok(std::move(data));
}

ApiService::Json ApiService::UpdateOffLine(Call& call) {
    Json book = store.Book(Me(call).uid, "offline");
    book["since"] = static_cast<int64_t>(call.now);
    store.SaveBook(Me(call).uid, "offline", book);
    return Ok(Json::object());
}

ApiService::Json ApiService::AdsBook(Call& call) {
    Json book = store.Book(Me(call).uid, "ads");
    std::string today = StandinTime::DayKey(call.now);
    if (book.value("day", std::string()) != today) book = Json{{"day", today}, {"videos", 0}, {"screens", 0}};
    return book;
}

int64_t ApiService::AdsToday(Call& call) {
    return AdsBook(call).value("videos", int64_t{0});
}

ApiService::Json ApiService::AdHis(Call& call) {
    Field(call, "ad_type");
    Field(call, "ad_data");
    Json book = AdsBook(call);
    book["videos"] = book.value("videos", int64_t{0}) + 1;
    store.SaveBook(Me(call).uid, "ads", book);
    Json data = Json::object();
    data["user_ad_max"] = book["videos"].get<int64_t>() >= rules.Integer("/ads/daily_limit");
    data["user_ad_times"] = book["videos"];
    return Ok(std::move(data));
}

ApiService::Json ApiService::AdScreenHis(Call& call) {
    Field(call, "ad_type");
    Field(call, "ad_data");
    Json book = AdsBook(call);
    book["screens"] = book.value("screens", int64_t{0}) + 1;
    store.SaveBook(Me(call).uid, "ads", book);
    return Ok(Json::object());
}

}  // namespace standin
