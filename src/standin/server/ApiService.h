#pragma once
// The stand-in web API without its HTTP transport: checks a request and works out its answer.
//
// Every request must carry a nonce, a time stamp and a valid signature. User paths also
// need a known login token; the upgrade query, user-init and the configuration do not, so that a
// client whose stored token the server no longer knows can log in again. Replies are the JSON
// envelope {"status", "msg", "data", "errorMsg"}; a refusal keeps HTTP 200 with its own "status"
// (400 bad input, 401 unknown login, 0 refused by the rules), while a broken signature or missing
// header is HTTP 400/403. Every request's changes are kept together or not at all.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <ctime>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "standin/server/RequestSignature.h"
#include "standin/server/StandinRules.h"
#include "standin/server/StandinStore.h"
#include "standin/server/UpgradeOffer.h"

namespace standin {

struct ApiRequest {
    std::string path;
    std::map<std::string, std::string> headers;  // by the names of the client's headers; empty ones may be absent
    RequestSignature::Form form;
};

struct ApiReply {
    int httpStatus = 200;
    std::string body;
};

class ApiService {
public:
    using Json = nlohmann::ordered_json;
    using Clock = std::function<std::time_t()>;

    // The thirteen headers of a client request, in the order that the client sends them.
    static const std::vector<std::string>& HeaderNames();

    // Throws std::runtime_error when the rules lack something that the answers need.
    ApiService(const std::filesystem::path& stateFile, StandinRules rules, std::string appSecret);

    bool Serves(std::string_view path) const;
    // Safe to call from several threads; requests are worked out one at a time.
    ApiReply Handle(const ApiRequest& request);

    void SetClock(Clock clock);
    void SetUpgrade(std::optional<UpgradeOffer> offer);

    // Order of two content versions: the first dotted part that differs decides; a missing or
    // non-numeric part counts as 0. Negative when a is older than b.
    static int CompareVersions(std::string_view a, std::string_view b);

private:
    struct Call {
        const ApiRequest& request;
        std::optional<StandinStore::Player> player;
        std::time_t now = 0;
    };
    using Handler = Json (ApiService::*)(Call&);
    struct Route {
        bool needsLogin;
        Handler handler;
    };

    // A refusal of the request, answered as an envelope with this status.
    struct Refusal {
        int status;
        std::string errorMsg;
    };

    void CheckRules() const;
    std::optional<ApiReply> CheckHeaders(const ApiRequest& request);
    bool RememberNonce(const std::string& nonce);
    Json Run(const Route& route, Call& call);

    static Json Ok(Json data);
    static Json Refused(int status, const std::string& errorMsg);
    [[noreturn]] static void Refuse(int status, std::string errorMsg);
    static std::string Field(const Call& call, const std::string& key);
    static int64_t IntegerField(const Call& call, const std::string& key, int64_t least, int64_t most);
    static double NumberField(const Call& call, const std::string& key, double least, double most);
    StandinStore::Player& Me(Call& call);
    int64_t CurrentLevel(const Call& call);

    // Login and player (ApiServiceLogin.cpp).
    Json UpgradeQuery(Call& call);
    Json UserInit(Call& call);
    Json LoadConfigure(Call& call);
    Json UserInfo(Call& call);
    Json UpdateLevel(Call& call);
    Json OfflineRewardInfo(Call& call);
    Json UpdateOffLine(Call& call);
    Json AdHis(Call& call);
    Json AdScreenHis(Call& call);
    Json AdsBook(Call& call);
    int64_t AdsToday(Call& call);

    // Red packets, tickets, wallet and withdrawals (ApiServiceRedPacket.cpp).
    Json MyHb(Call& call);
    Json UpdateHbTask(Call& call);
    Json GetActiveHb(Call& call);
    Json UpdateHbTaskByPersent(Call& call);
    Json UpdateHbTaskAuto(Call& call);
    Json UpdateHbTicket(Call& call);
    Json UpdateHbTicketAd(Call& call);
    Json WxBind(Call& call);
    Json Tradeout(Call& call);
    std::vector<int64_t> RedPacketStates(Call& call, const Json& book);
    Json RedPacketRow(Call& call, const Json& book, size_t index, int64_t status, bool forActiveHb);
    std::optional<size_t> ActiveRedPacket(Call& call, const Json& book);
    Json AddProgress(Call& call, double percent);
    std::vector<int64_t> WalletTierStates(Call& call, const Json& wallet);
    // The player's money in fen, which the task list, the wallet and its tickets all show.
    int64_t Balance(Call& call);
    // The name that the game shows for this player: the one on the score board for the caller's
    // device once the player has named himself there, else the player's own.
    std::string PlayerName(Call& call, const StandinStore::Player& player);
    bool Linked(Call& call);
    void RecordWithdrawal(Call& call, std::string_view kind, int64_t id, int64_t amount);

    // Sign-in, reservation and share (ApiServiceSignIn.cpp).
    Json GetSignConf(Call& call);
    Json SignAdd(Call& call);
    Json SignGetDrawConf(Call& call);
    Json SignTradeout(Call& call);
    Json SignDrawConf(Call& call, const Json& book);
    Json GetMakeDraw(Call& call);
    Json AddMakeDraw(Call& call);
    Json TradeoutMakeDraw(Call& call);
    Json ReservationInfo(Call& call, const Json& book);
    Json GetArticleShare(Call& call);
    Json GetArticleShareTimes(Call& call);
    Json ArticleTradeout(Call& call);
    Json ShareCounters(const Json& book);

    // Ranking activity and level-end score (ApiServiceActivity.cpp).
    struct Contest {
        int64_t number = 0;  // 1 for the first contest
        std::time_t start = 0, opens = 0, end = 0;
    };
    std::optional<Contest> ContestAt(std::time_t at) const;
    Json ContestInfo(const Contest& contest, std::time_t now) const;
    Json Ranking(Call& call, const Contest& contest);
    Json GetActInfo(Call& call);
    Json GetActRank(Call& call);
    Json GetActList(Call& call);
    Json GetReward(Call& call);
    Json UpdateScore(Call& call);

    StandinStore store;
    StandinRules rules;
    std::string appSecret;
    std::map<std::string, Route, std::less<>> routes;

    std::mutex mutex;
    Clock clock;
    std::optional<UpgradeOffer> upgrade;
    std::deque<std::string> nonceOrder;
    std::unordered_set<std::string> nonces;
};

}  // namespace standin
