/*
 * Answers the signed API calls one at a time: Handle finds the route, checks headers, signature
 * and nonce, and lets Run execute the route's handler inside one store transaction. A handler
 * returns its envelope or calls Refuse, whose exception Run turns into a rollback and a "fail"
 * envelope. The mutex is held from the header check to the reply, so the clock, the offer, the
 * nonces and the store are used by one call at a time. The constructor checks the rules, so that a
 * bad data file stops the start and not a later request.
 */
#include "standin/server/ApiService.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/scene/Log.h"
#include "standin/server/StandinTime.h"

namespace standin {
namespace {

// Enough to catch a client that reuses its nonces, small enough to forget old ones.
constexpr size_t kRememberedNonces = 4096;

ApiReply JsonReply(int httpStatus, const ApiService::Json& envelope) {
    return {httpStatus, envelope.dump()};
}

}  // namespace

// ApiServer copies just these headers into the request, so a header not listed here does not reach
// the service.
const std::vector<std::string>& ApiService::HeaderNames() {
    static const std::vector<std::string> names = {"platform", "version",     "token",    "nonce", "noncestime",
                                                   "channel",  "DEVICEBRAND", "deviceId", "model", "network",
                                                   "metrics",  "edition",     "signature"};
    return names;
}

ApiService::ApiService(const std::filesystem::path& stateFile, StandinRules rulesIn, std::string secret)
    : store(stateFile),
      rules(std::move(rulesIn)),
      appSecret(std::move(secret)),
      clock([] { return std::time(nullptr); }) {
    // Both parameters have been moved from by now, so the body must use the members.
    if (appSecret.empty()) throw std::runtime_error("the stand-in web API needs the application secret");
    CheckRules();
    // The flag says whether Run must find a player before the handler runs. The paths marked false
    // work without a login, though their signature is checked all the same. A POST to a path that
    // is not in this table is passed on to the score server by ApiServer.
    routes = {
        {"/configure/getUpgrade", {false, &ApiService::UpgradeQuery}},
        {"/user/userInit", {false, &ApiService::UserInit}},
        {"/configure/loadconfigure", {false, &ApiService::LoadConfigure}},
        {"/user/userInfo", {true, &ApiService::UserInfo}},
        {"/user/updateLevel", {true, &ApiService::UpdateLevel}},
        {"/user/getReward", {true, &ApiService::GetReward}},
        {"/user/updateScore", {true, &ApiService::UpdateScore}},
        {"/user/myHb", {true, &ApiService::MyHb}},
        {"/user/updateHbTask", {true, &ApiService::UpdateHbTask}},
        {"/act/getActInfo", {true, &ApiService::GetActInfo}},
        {"/act/getActRank", {true, &ApiService::GetActRank}},
        {"/act/getActList", {true, &ApiService::GetActList}},
        {"/user/wxBind", {true, &ApiService::WxBind}},
        {"/user/tradeout", {true, &ApiService::Tradeout}},
        {"/user/offLineRewordInfo", {true, &ApiService::OfflineRewardInfo}},
        {"/user/updateOffLine", {true, &ApiService::UpdateOffLine}},
        {"/user/updateHbTaskByPersent", {true, &ApiService::UpdateHbTaskByPersent}},
        {"/user/updateHbTaskAuto", {true, &ApiService::UpdateHbTaskAuto}},
        {"/user/getMakeDraw", {true, &ApiService::GetMakeDraw}},
        {"/user/addMakeDraw", {true, &ApiService::AddMakeDraw}},
        {"/user/tradeoutMakeDraw", {true, &ApiService::TradeoutMakeDraw}},
        {"/user/getActiveHb", {true, &ApiService::GetActiveHb}},
        {"/user/adHis", {true, &ApiService::AdHis}},
        {"/user/adScreenHis", {true, &ApiService::AdScreenHis}},
        {"/sign/getSignConf", {true, &ApiService::GetSignConf}},
        {"/sign/add", {true, &ApiService::SignAdd}},
        {"/sign/getDrawConf", {true, &ApiService::SignGetDrawConf}},
        {"/sign/tradeout", {true, &ApiService::SignTradeout}},
        {"/article/getArticleShare", {true, &ApiService::GetArticleShare}},
        {"/article/getArticleShareTimes", {true, &ApiService::GetArticleShareTimes}},
        {"/article/tradeout", {true, &ApiService::ArticleTradeout}},
        {"/user/updateHbTicket", {true, &ApiService::UpdateHbTicket}},
        {"/user/updateHbTicketAd", {true, &ApiService::UpdateHbTicketAd}},
    };
}

// Checks presence and kind through the table first, since the steps after it already read some of
// these values. A rule that is not listed goes unchecked until something reads it.
void ApiService::CheckRules() const {
    static const std::pair<const char*, const char*> kNeeded[] = {
        {"/player/first_uid", "integer"},
        {"/player/name", "text"},
        {"/player/most_level_score", "integer"},
        {"/upgrade/package_url", "text"},
        {"/upgrade/content_version", "text"},
        {"/upgrade/content_url", "text"},
        {"/sys_config", "object"},
        {"/sys_config/default_offline_reward_day_num", "integer"},
        {"/sys_config/show_hongbao_status", "flag"},
        {"/sys_config/total_amount", "integer"},
        {"/sys_config/default_screen", "array"},
        {"/sys_config/default_hongbao_xishu", "array"},
        {"/ads/daily_limit", "integer"},
        {"/offline/percent_per_hour", "integer"},
        {"/offline/most_percent", "integer"},
        {"/tickets/most_per_post", "integer"},
        {"/tickets/ad_reward", "integer"},
        {"/red_packets/video_percent", "number"},
        {"/red_packets/list", "array"},
        {"/wallet/tiers", "array"},
        {"/sign_in/days", "array"},
        {"/sign_in/draw_conf", "array"},
        {"/reservation/amount", "integer"},
        {"/reservation/conditions", "array"},
        {"/share/draw_times", "integer"},
        {"/share/amount", "integer"},
        {"/share/article", "object"},
        {"/activity/enabled", "flag"},
        {"/activity/title", "text"},
        {"/activity/first_day", "text"},
        {"/activity/days", "integer"},
        {"/activity/opens_after", "integer"},
        {"/activity/level_score", "integer"},
        {"/activity/prizes", "array"},
        {"/activity/rank_msg", "text"},
        {"/activity/rank_msg_two", "text"},
        {"/activity/sample_players", "array"},
    };
    for (const auto& [pointer, kind] : kNeeded) rules.Require(pointer, kind);
    if (rules.Integer("/activity/days") < 1) throw std::runtime_error("stand-in rules: /activity/days below 1");
    // The day number is dropped; the call is there only so that the date is read once at startup.
    StandinTime::DayNumberOf(rules.Text("/activity/first_day"));
    for (const char* list : {"/red_packets/list", "/wallet/tiers"}) {
        for (const Json& row : rules.At(list)) {
            // The key is tested before it is read, because indexing a constant JSON object with an
            // absent key is undefined. Only integers pass: an amount written as 0.3 is refused.
            for (const char* key : {"amount", "task_level"})
                if (!row.contains(key) || !row[key].is_number_integer())
                    throw std::runtime_error(fmt::format("stand-in rules: a row of {} lacks {}", list, key));
        }
    }
    if (rules.At("/sign_in/draw_conf").size() < 2)
        throw std::runtime_error("stand-in rules: /sign_in/draw_conf needs the amount and level rows");
}

// Takes no lock, like the lookup in Handle, so the routes must stay as the constructor filled them
// while requests run.
bool ApiService::Serves(std::string_view path) const {
    return routes.find(path) != routes.end();
}

// Waits for a call in hand, which therefore keeps the time it started with. Handle runs the clock
// while holding this same mutex, so a clock function must not call back into the service.
void ApiService::SetClock(Clock c) {
    std::lock_guard lock(mutex);
    clock = std::move(c);
}

void ApiService::SetUpgrade(std::optional<UpgradeOffer> offer) {
    std::lock_guard lock(mutex);
    upgrade = std::move(offer);
}

ApiReply ApiService::Handle(const ApiRequest& request) {
    auto route = routes.find(request.path);
    if (route == routes.end()) return JsonReply(404, Refused(404, "not found"));
    std::lock_guard lock(mutex);
    if (auto broken = CheckHeaders(request)) {
        engine::Log::Warning(fmt::format("stand-in api: {} refused: {}", request.path, broken->body));
        return *broken;
    }
    // The clock is read once, so the whole call sees the same moment even when midnight passes
    // during it. The player stays empty until Run finds one.
    Call call{request, std::nullopt, clock()};
    Json envelope = Run(route->second, call);
    engine::Log::Info(fmt::format("stand-in api: {} -> {}", request.path, envelope["status"].dump()));
    // Refusals from Run travel as HTTP 200 with the real status in the envelope: an expired login
    // is HTTP 200 with status 401 inside. Only an unknown path or a failed header check changes
    // the HTTP status itself.
    return JsonReply(200, envelope);
}

std::optional<ApiReply> ApiService::CheckHeaders(const ApiRequest& request) {
    // The HTTP library drops a header whose value is empty, so an absent header counts as empty;
    // only the three that are never empty must be there.
    auto header = [&](const std::string& name) {
        auto at = request.headers.find(name);
        return at == request.headers.end() ? std::string() : at->second;
    };
    for (const char* name : {"nonce", "noncestime", "signature"})
        if (header(name).empty()) return JsonReply(400, Refused(400, std::string("missing header ") + name));
    const std::string nonce = header("nonce");
    const std::string time = header("noncestime");
    const std::string signature = header("signature");
    // The forms are checked first, so malformed values are turned away with their own message
    // before a signature is computed.
    if (!RequestSignature::IsNonce(nonce)) return JsonReply(400, Refused(400, "malformed nonce"));
    if (!RequestSignature::IsTimeStamp(time)) return JsonReply(400, Refused(400, "malformed noncestime"));
    if (!RequestSignature::IsSignature(signature)) return JsonReply(403, Refused(403, "malformed signature"));
    // Rebuilt from the form, token, nonce, time and secret, so a change in any of them gives a
    // mismatch. The other headers, such as platform or version, do not enter it.
    std::string expected = RequestSignature::Expected(RequestSignature::SigningText(request.form), header("token"),
                                                      nonce, time, appSecret);
    if (!RequestSignature::SameSignature(expected, signature)) return JsonReply(403, Refused(403, "bad signature"));
    // Checked after the signature, so that a forged request cannot use up a nonce.
    if (!RememberNonce(nonce)) return JsonReply(403, Refused(403, "nonce used before"));
    return std::nullopt;
}

// The set answers whether a nonce is known and the queue keeps their order of arrival; both must
// hold the same nonces. The 4097th pushes out the oldest and leaves 4096. A nonce is spent even if
// Run then refuses the call, so a retry needs a new one.
bool ApiService::RememberNonce(const std::string& nonce) {
    if (!nonces.insert(nonce).second) return false;
    nonceOrder.push_back(nonce);
    if (nonceOrder.size() > kRememberedNonces) {
        nonces.erase(nonceOrder.front());
        nonceOrder.pop_front();
    }
    return true;
}

ApiService::Json ApiService::Run(const Route& route, Call& call) {
    // Begun outside the try block: if this throws, there is no transaction to roll back.
    store.Begin();
    try {
        if (route.needsLogin) {
            auto at = call.request.headers.find("token");
            const std::string token = at == call.request.headers.end() ? std::string() : at->second;
            // The store is asked by the token's SHA-256 hash, not the token itself. An empty token
            // is never looked up and ends in the same 401 as an unknown one.
            if (!token.empty()) call.player = store.PlayerByLogin(RequestSignature::Sha256Hex(token));
            if (!call.player) Refuse(401, "登录已失效，请重新登录");
        }
        Json envelope = (this->*route.handler)(call);
        // Reached only when the handler returned normally; a failing commit lands in the last
        // catch and is rolled back too.
        store.Commit();
        return envelope;
    } catch (const Refusal& refusal) {
        // Undoes whatever the handler wrote before it refused, so a refused call leaves no partial
        // change in the store.
        store.Rollback();
        return Refused(refusal.status, refusal.errorMsg);
    } catch (...) {
        store.Rollback();
        // Anything but a refusal goes on to ApiServer, which logs it and answers HTTP 500.
        throw;
    }
}

ApiService::Json ApiService::Ok(Json data) {
    Json envelope = Json::object();
    envelope["status"] = 200;
    envelope["msg"] = "success";
    envelope["data"] = std::move(data);
    envelope["errorMsg"] = "";
    return envelope;
}

// Builds the envelope without throwing, for use outside a handler too. Unlike Ok it carries no
// "data" key.
ApiService::Json ApiService::Refused(int status, const std::string& errorMsg) {
    Json envelope = Json::object();
    envelope["status"] = status;
    envelope["msg"] = "fail";
    envelope["errorMsg"] = errorMsg;
    return envelope;
}

// Never returns, so callers may rely on their condition afterwards, as Field does when it reads
// the entry it found. Only Run catches the exception, so it belongs in code that runs under it.
void ApiService::Refuse(int status, std::string errorMsg) {
    throw Refusal{status, std::move(errorMsg)};
}

// Only a missing field is refused; an empty value is returned as it is.
std::string ApiService::Field(const Call& call, const std::string& key) {
    auto at = call.request.form.find(key);
    if (at == call.request.form.end()) Refuse(400, "缺少参数 " + key);
    return at->second;
}

// The whole text must be a number within least and most, both included. With 1 and 10, "7" passes,
// while "", "7a", "7.0", "+7", " 7" and "11" are refused; a number too large for 64 bits is
// reported by from_chars and refused as well.
int64_t ApiService::IntegerField(const Call& call, const std::string& key, int64_t least, int64_t most) {
    std::string text = Field(call, key);
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most)
        Refuse(400, "参数不正确 " + key);
    return value;
}

double ApiService::NumberField(const Call& call, const std::string& key, double least, double most) {
    std::string text = Field(call, key);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "nan" and "inf". NaN compares false with both bounds and would slip
    // through them, hence the test for a finite value.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < least ||
        value > most)
        Refuse(400, "参数不正确 " + key);
    return value;
}

// Valid only on routes that need a login, where Run has filled the player; on the others the
// optional is empty and must not be dereferenced. The reference lives as long as the call.
StandinStore::Player& ApiService::Me(Call& call) {
    return *call.player;
}

int64_t ApiService::CurrentLevel(const Call& call) {
    // The level being played is one above the stored one: a stored 0 gives level 1. Needs a
    // player, as Me does.
    return call.player->level + 1;
}

// Compares part by part as numbers, not as text, so "1.10" is above "1.9". Missing parts count as
// 0, which makes "1.2" equal to "1.2.0", and so does a part that is not a whole number.
int ApiService::CompareVersions(std::string_view a, std::string_view b) {
    auto next = [](std::string_view& text) -> int64_t {
        if (text.empty()) return 0;
        size_t dot = text.find('.');
        std::string_view part = text.substr(0, dot);
        // Shortens the caller's view by the part just read, so each round of the loop below uses
        // up text and the loop ends.
        text = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
        int64_t value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc() && end == part.data() + part.size() ? value : 0;
    };
    while (!a.empty() || !b.empty()) {
        int64_t x = next(a), y = next(b);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace standin
