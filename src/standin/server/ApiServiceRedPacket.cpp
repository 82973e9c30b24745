// Red packets and their progress, red-packet tickets, the wallet, the WeChat link and withdrawals.
#include <fmt/format.h>

#include <algorithm>

#include "standin/server/ApiService.h"
#include "standin/server/StandinTime.h"

namespace standin {
namespace {

using Json = ApiService::Json;

// Red-packet row states, as the task panel reads them.
constexpr int64_t kLocked = -1;  // its level is not reached yet
constexpr int64_t kWaiting = 1;  // an earlier packet is being filled
constexpr int64_t kWithdrawable = 2;
constexpr int64_t kWithdrawn = 3;
constexpr int64_t kFilling = 5;      // the one packet that play and videos fill
constexpr int64_t kNeedsSignIn = 6;  // full, but the sign-in days are not reached yet

// Wallet tier states.
constexpr int64_t kTierUsedUp = -1;
constexpr int64_t kTierNotYet = 0;
constexpr int64_t kTierOpen = 1;
constexpr int64_t kTierAfterEarlier = 2;

constexpr double kFull = 100.0;

std::string Key(int64_t id) {
    return std::to_string(id);
}

bool Contains(const Json& list, int64_t id) {
    return list.is_array() && std::find(list.begin(), list.end(), Json(id)) != list.end();
}

double Progress(const Json& book, int64_t id) {
    const Json& progress = book.contains("progress") ? book["progress"] : Json::object();
    return progress.is_object() ? progress.value(Key(id), 0.0) : 0.0;
}

// Percent as the rows show it: "35", "35.5", "14.193", in the general form of at most seven
// significant digits, so that sums of video shares show no binary tail.
std::string PercentText(double percent) {
    return fmt::format("{:.7g}", percent);
}

}  // namespace

bool ApiService::Linked(Call& call) {
    return store.Book(Me(call).uid, "wallet").value("wx_bang", 0) != 0;
}

std::vector<int64_t> ApiService::RedPacketStates(Call& call, const Json& book) {
    const Json& list = rules.At("/red_packets/list");
    int64_t signDays = store.Book(Me(call).uid, "sign_in").value("days", int64_t{0});
    int64_t level = CurrentLevel(call);
    std::vector<int64_t> states;
    bool filling = false;
    for (const Json& packet : list) {
        int64_t id = packet.value("hongbao_id", int64_t{0});
        if (Contains(book.value("withdrawn", Json::array()), id)) {
            states.push_back(kWithdrawn);
        } else if (level < packet["task_level"].get<int64_t>()) {
            states.push_back(kLocked);
        } else if (Progress(book, id) >= kFull) {
            states.push_back(signDays < packet.value("task_sign", int64_t{0}) ? kNeedsSignIn : kWithdrawable);
        } else if (!filling) {
            states.push_back(kFilling);
            filling = true;
        } else {
            states.push_back(kWaiting);
        }
    }
    return states;
}

std::optional<size_t> ApiService::ActiveRedPacket(Call& call, const Json& book) {
    std::vector<int64_t> states = RedPacketStates(call, book);
    auto at = std::find(states.begin(), states.end(), kFilling);
    if (at == states.end()) return std::nullopt;
    return static_cast<size_t>(at - states.begin());
}

Json ApiService::RedPacketRow(Call& call, const Json& book, size_t index, int64_t status, bool forActiveHb) {
    (void)call;
    const Json& packet = rules.At("/red_packets/list")[index];
    int64_t id = packet.value("hongbao_id", int64_t{0});
    Json row = Json::object();
    row["hongbao_id"] = id;
    row["amount"] = packet["amount"];
    row["use_condition"] = packet.value("use_condition", Json{{"persent", Json::array()}, {"randnum", Json::array()}});
    if (forActiveHb) row["hongbao_template_id"] = packet.value("hongbao_template_id", id);
    row["task_level"] = packet["task_level"];
    row["task_count"] = packet.value("task_count", int64_t{0});
    if (!forActiveHb) row["task_sign"] = packet.value("task_sign", int64_t{0});
    const Json& videos = book.contains("videos") ? book["videos"] : Json::object();
    row["task_number"] = videos.is_object() ? videos.value(Key(id), int64_t{0}) : int64_t{0};
    row["task_progress"] = PercentText(Progress(book, id));
    row["hb_status"] = status;
    return row;
}

// One balance: what the red packets not yet withdrawn hold, with the tickets that posts added, less
// what the wallet's tiers have paid. A ticket is worth one fen, so the wallet's ticket count and its
// cash value are the same money as the task list's total.
int64_t ApiService::Balance(Call& call) {
    Json book = store.Book(Me(call).uid, "red_packets");
    Json wallet = store.Book(Me(call).uid, "wallet");
    std::vector<int64_t> states = RedPacketStates(call, book);
    int64_t total = wallet.value("hongbao_ticket", int64_t{0}) - wallet.value("paid", int64_t{0});
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i] != kWithdrawn) total += rules.At("/red_packets/list")[i]["amount"].get<int64_t>();
    return std::max<int64_t>(0, total);
}

std::vector<int64_t> ApiService::WalletTierStates(Call& call, const Json& wallet) {
    int64_t level = CurrentLevel(call), videos = AdsToday(call);
    int64_t tickets = Balance(call);
    const Json& drawn = wallet.contains("tiers") ? wallet["tiers"] : Json::object();
    std::vector<int64_t> states;
    bool earlierLeft = false;
    for (const Json& tier : rules.At("/wallet/tiers")) {
        int64_t left =
            tier.value("draw_times", int64_t{1}) - drawn.value(Key(tier.value("hb_id", int64_t{0})), int64_t{0});
        if (left <= 0) {
            states.push_back(kTierUsedUp);
            continue;
        }
        bool met = level >= tier["task_level"].get<int64_t>() && videos >= tier.value("task_ad", int64_t{0}) &&
                   tickets >= tier.value("hb_ticket", int64_t{0});
        states.push_back(!met ? kTierNotYet : earlierLeft ? kTierAfterEarlier : kTierOpen);
        earlierLeft = true;
    }
    return states;
}

Json ApiService::MyHb(Call& call) {
    StandinStore::Player& me = Me(call);
    Json book = store.Book(me.uid, "red_packets");
    Json wallet = store.Book(me.uid, "wallet");
    std::vector<int64_t> states = RedPacketStates(call, book);
    Json list = Json::array();
    for (size_t i = 0; i < states.size(); ++i) list.push_back(RedPacketRow(call, book, i, states[i], false));
    int64_t total = Balance(call);
    std::vector<int64_t> tierStates = WalletTierStates(call, wallet);
    const Json& drawn = wallet.contains("tiers") ? wallet["tiers"] : Json::object();
    Json tiers = Json::array();
    int64_t selected = 0;
    for (size_t i = 0; i < tierStates.size(); ++i) {
        const Json& tier = rules.At("/wallet/tiers")[i];
        int64_t id = tier.value("hb_id", int64_t{0});
        Json row = Json::object();
        row["amount"] = tier["amount"];
        row["lave_draw_times"] =
            std::max<int64_t>(0, tier.value("draw_times", int64_t{1}) - drawn.value(Key(id), int64_t{0}));
        row["task_level"] = tier["task_level"];
        row["task_ad"] = tier.value("task_ad", int64_t{0});
        row["task_status"] = tierStates[i];
        row["hb_ticket"] = tier.value("hb_ticket", int64_t{0});
        row["hb_id"] = id;
        // The wallet selects its default tier by id: the open tier, else the first one left.
        if (tierStates[i] == kTierOpen || (selected == 0 && tierStates[i] != kTierUsedUp)) selected = id;
        tiers.push_back(std::move(row));
    }
    Json data = Json::object();
    // The task list and the wallet share this path and both read "total_amount" in fen.
    data["total_amount"] = total;
    // The wallet holds this against each tier's level, so it is the level that decided the states.
    data["user_level"] = CurrentLevel(call);
    data["sign_day"] = store.Book(me.uid, "sign_in").value("days", int64_t{0});
    data["list"] = std::move(list);
    data["total_ticket"] = total;
    data["user_ad_times"] = AdsToday(call);
    data["hb_index"] = selected;
    data["draw_task"] = std::move(tiers);
    return Ok(std::move(data));
}

Json ApiService::AddProgress(Call& call, double percent) {
    Json book = store.Book(Me(call).uid, "red_packets");
    auto active = ActiveRedPacket(call, book);
    Json data = Json::object();
    if (!active) {
        data["result_status"] = 0;
        return data;
    }
    int64_t id = rules.At("/red_packets/list")[*active].value("hongbao_id", int64_t{0});
    if (!book.contains("progress") || !book["progress"].is_object()) book["progress"] = Json::object();
    book["progress"][Key(id)] = std::min(kFull, Progress(book, id) + percent);
    store.SaveBook(Me(call).uid, "red_packets", book);
    std::vector<int64_t> states = RedPacketStates(call, book);
    data["result_status"] = 1;
    data["hb_info"] = RedPacketRow(call, book, *active, states[*active], true);
    return data;
}

Json ApiService::UpdateHbTaskByPersent(Call& call) {
    return Ok(AddProgress(call, NumberField(call, "reward_persent", 0.0, kFull)));
}

Json ApiService::UpdateHbTaskAuto(Call& call) {
    return Ok(AddProgress(call, rules.At("/red_packets/video_percent").get<double>()));
}

Json ApiService::UpdateHbTask(Call& call) {
    int64_t id = IntegerField(call, "hongbao_id", 0, INT64_MAX);
    Json book = store.Book(Me(call).uid, "red_packets");
    auto active = ActiveRedPacket(call, book);
    if (!active || rules.At("/red_packets/list")[*active].value("hongbao_id", int64_t{0}) != id)
        Refuse(0, "该红包当前不能观看视频");
    if (!book.contains("videos") || !book["videos"].is_object()) book["videos"] = Json::object();
    book["videos"][Key(id)] = book["videos"].value(Key(id), int64_t{0}) + 1;
    store.SaveBook(Me(call).uid, "red_packets", book);
    AddProgress(call, rules.At("/red_packets/video_percent").get<double>());
    book = store.Book(Me(call).uid, "red_packets");
    Json data = Json::object();
    data["task_number"] = book["videos"].value(Key(id), int64_t{0});
    data["task_progress"] = Progress(book, id);
    data["hb_status"] = RedPacketStates(call, book)[*active];
    data["update_time"] = StandinTime::DateTime(call.now);
    return Ok(std::move(data));
}

Json ApiService::GetActiveHb(Call& call) {
    Json book = store.Book(Me(call).uid, "red_packets");
    Json data = Json::object();
    if (auto active = ActiveRedPacket(call, book)) data["hb_info"] = RedPacketRow(call, book, *active, kFilling, true);
    return Ok(std::move(data));
}

Json ApiService::UpdateHbTicket(Call& call) {
    int64_t tickets = IntegerField(call, "reward_ticket", 0, rules.Integer("/tickets/most_per_post"));
    Json wallet = store.Book(Me(call).uid, "wallet");
    wallet["hongbao_ticket"] = wallet.value("hongbao_ticket", int64_t{0}) + tickets;
    store.SaveBook(Me(call).uid, "wallet", wallet);
    Json data = Json::object();
    data["hongbao_ticket"] = wallet["hongbao_ticket"];
    return Ok(std::move(data));
}

Json ApiService::UpdateHbTicketAd(Call& call) {
    int64_t tickets = rules.Integer("/tickets/ad_reward");
    Json wallet = store.Book(Me(call).uid, "wallet");
    wallet["hongbao_ticket"] = wallet.value("hongbao_ticket", int64_t{0}) + tickets;
    store.SaveBook(Me(call).uid, "wallet", wallet);
    Json data = Json::object();
    data["hongbao_ticket"] = wallet["hongbao_ticket"];
    data["reward_ticket"] = tickets;
    return Ok(std::move(data));
}

Json ApiService::WxBind(Call& call) {
    if (Field(call, "uc_token").empty()) Refuse(400, "缺少绑定信息");
    Json wallet = store.Book(Me(call).uid, "wallet");
    wallet["wx_bang"] = 1;
    store.SaveBook(Me(call).uid, "wallet", wallet);
    Json data = Json::object();
    data["wx_bang"] = "1";
    return Ok(std::move(data));
}

void ApiService::RecordWithdrawal(Call& call, std::string_view kind, int64_t id, int64_t amount) {
    Json wallet = store.Book(Me(call).uid, "wallet");
    if (!wallet.contains("withdrawals")) wallet["withdrawals"] = Json::array();
    wallet["withdrawals"].push_back(
        Json{{"kind", kind}, {"id", id}, {"amount", amount}, {"time", StandinTime::DateTime(call.now)}});
    store.SaveBook(Me(call).uid, "wallet", wallet);
}

Json ApiService::Tradeout(Call& call) {
    int64_t id = IntegerField(call, "hongbao_id", INT64_MIN, INT64_MAX);
    if (!Linked(call)) Refuse(0, "请先绑定微信");
    Json tradeInfo = Json::object();
    const Json& packets = rules.At("/red_packets/list");
    Json book = store.Book(Me(call).uid, "red_packets");
    std::vector<int64_t> states = RedPacketStates(call, book);
    for (size_t i = 0; i < packets.size(); ++i) {
        if (packets[i].value("hongbao_id", int64_t{0}) != id) continue;
        if (states[i] != kWithdrawable) Refuse(0, states[i] == kWithdrawn ? "该红包已提现" : "该红包还不能提现");
        int64_t amount = packets[i]["amount"].get<int64_t>();
        // The wallet may have paid out part of the money that this red packet holds.
        if (Balance(call) < amount) Refuse(0, "余额不足");
        if (!book.contains("withdrawn") || !book["withdrawn"].is_array()) book["withdrawn"] = Json::array();
        book["withdrawn"].push_back(id);
        store.SaveBook(Me(call).uid, "red_packets", book);
        RecordWithdrawal(call, "red_packet", id, amount);
        tradeInfo["draw_amount"] = amount;
        tradeInfo["task_id"] = id;
        return Ok(Json{{"trade_info", tradeInfo}});
    }
    const Json& tiers = rules.At("/wallet/tiers");
    Json wallet = store.Book(Me(call).uid, "wallet");
    std::vector<int64_t> tierStates = WalletTierStates(call, wallet);
    for (size_t i = 0; i < tiers.size(); ++i) {
        if (tiers[i].value("hb_id", int64_t{0}) != id) continue;
        if (tierStates[i] != kTierOpen) Refuse(0, tierStates[i] == kTierUsedUp ? "该档位已提现" : "该档位还不能提现");
        if (!wallet.contains("tiers") || !wallet["tiers"].is_object()) wallet["tiers"] = Json::object();
        wallet["tiers"][Key(id)] = wallet["tiers"].value(Key(id), int64_t{0}) + 1;
        int64_t amount = tiers[i]["amount"].get<int64_t>();
        wallet["paid"] = wallet.value("paid", int64_t{0}) + amount;
        store.SaveBook(Me(call).uid, "wallet", wallet);
        RecordWithdrawal(call, "wallet", id, amount);
        tradeInfo["draw_amount"] = amount;
        tradeInfo["task_id"] = id;
        return Ok(Json{{"trade_info", tradeInfo}});
    }
    Refuse(0, "红包不存在");
}

}  // namespace standin
