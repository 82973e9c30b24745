// The daily sign-in, the reservation withdrawal and the article share.
#include <algorithm>

#include "standin/server/ApiService.h"
#include "standin/server/StandinTime.h"

namespace standin {
namespace {

using Json = ApiService::Json;

constexpr int64_t kShareWaiting = -1;  // share on
constexpr int64_t kShareReady = 1;     // enough shares: the reward can be withdrawn

}  // namespace

Json ApiService::SignDrawConf(Call& call, const Json& book) {
    // Row 0 is an amount in fen, row 1 a level; further rows count videos, which the panel keeps itself.
    Json rows = Json::array();
    const Json& conf = rules.At("/sign_in/draw_conf");
    for (size_t i = 0; i < conf.size(); ++i) {
        Json row = conf[i];
        int64_t value = row.value("value", int64_t{0});
        bool met = i == 0 ? book.value("amount", int64_t{0}) >= value : i == 1 ? CurrentLevel(call) >= value : true;
        row["status"] = met ? 1 : 0;
        rows.push_back(std::move(row));
    }
    return rows;
}

Json ApiService::GetSignConf(Call& call) {
    Json book = store.Book(Me(call).uid, "sign_in");
    int64_t days = book.value("days", int64_t{0});
    bool signedToday = book.value("last", std::string()) == StandinTime::DayKey(call.now);
    Json info = Json::object();
    info["sign_amount"] = book.value("amount", int64_t{0});
    info["sign_day"] = days;
    info["sign_date"] = book.value("last", std::string());
    info["sign_draw_times"] = book.value("drawn_times", int64_t{0});
    info["user_level"] = Me(call).level;
    info["user_sign_status"] = signedToday ? 1 : 0;
    Json calendar = Json::array();
    for (const Json& day : rules.At("/sign_in/days")) {
        Json cell = Json::object();
        cell["day"] = day.value("day", int64_t{0});
        cell["amount"] = day.value("amount", int64_t{0});
        cell["status"] = cell["day"].get<int64_t>() <= days ? 1 : 0;
        calendar.push_back(std::move(cell));
    }
    Json data = Json::object();
    data["user_sign_info"] = std::move(info);
    data["sign_conf"] = std::move(calendar);
    data["draw_conf"] = SignDrawConf(call, book);
    return Ok(std::move(data));
}

Json ApiService::SignAdd(Call& call) {
    Json book = store.Book(Me(call).uid, "sign_in");
    std::string today = StandinTime::DayKey(call.now);
    if (book.value("last", std::string()) == today) Refuse(0, "今日已签到");
    const Json& days = rules.At("/sign_in/days");
    int64_t day = book.value("days", int64_t{0}) + 1;
    if (day > static_cast<int64_t>(days.size())) Refuse(0, "签到已全部完成");
    int64_t amount = days[static_cast<size_t>(day - 1)].value("amount", int64_t{0});
    book["days"] = day;
    book["amount"] = book.value("amount", int64_t{0}) + amount;
    book["last"] = today;
    store.SaveBook(Me(call).uid, "sign_in", book);
    Json info = Json::object();
    info["sign_data"] = today;
    info["sign_amount"] = book["amount"];
    info["sign_day"] = day;
    info["amount"] = amount;
    return Ok(Json{{"sign_info", std::move(info)}});
}

Json ApiService::SignGetDrawConf(Call& call) {
    return Ok(Json{{"draw_conf", SignDrawConf(call, store.Book(Me(call).uid, "sign_in"))}});
}

Json ApiService::SignTradeout(Call& call) {
    if (!Linked(call)) Refuse(0, "请先绑定微信");
    Json book = store.Book(Me(call).uid, "sign_in");
    Json conf = SignDrawConf(call, book);
    if (!(conf[0]["status"] == 1 && conf[1]["status"] == 1)) Refuse(0, "还未达到提现条件");
    // One withdrawal pays the stage's amount; what was collected beyond it stays, as the panel shows.
    int64_t amount = conf[0].value("value", int64_t{0});
    book["amount"] = book.value("amount", int64_t{0}) - amount;
    book["drawn_times"] = book.value("drawn_times", int64_t{0}) + 1;
    store.SaveBook(Me(call).uid, "sign_in", book);
    RecordWithdrawal(call, "sign_in", 0, amount);
    return Ok(Json{{"trade_info", Json{{"draw_amount", amount}}}});
}

Json ApiService::ReservationInfo(Call& call, const Json& book) {
    Json info = Json::object();
    info["task_id"] = book.value("task_id", int64_t{0});
    info["uid"] = Me(call).uid;
    info["amount"] = rules.Integer("/reservation/amount");
    if (book.value("reserved", false)) {
        // A reservation opens on the day after it was made.
        info["use_condition"] = rules.At("/reservation/conditions");
        info["add_time"] = book.value("add_time", std::string());
        info["draw_status"] = book.value("drawn", false) ? 1 : 0;
        info["is_open"] = StandinTime::DayNumber(call.now) > book.value("add_day", int64_t{0});
    } else {
        info["add_time"] = "";
        info["draw_status"] = 0;
        info["is_open"] = false;
    }
    return info;
}

Json ApiService::GetMakeDraw(Call& call) {
    Json data = Json::object();
    data["draw_info"] = ReservationInfo(call, store.Book(Me(call).uid, "reservation"));
    data["make_conf"] = Json{{"amount", rules.Integer("/reservation/amount")}};
    return Ok(std::move(data));
}

Json ApiService::AddMakeDraw(Call& call) {
    Json book = store.Book(Me(call).uid, "reservation");
    if (!book.value("reserved", false)) {
        book["reserved"] = true;
        book["task_id"] = Me(call).uid;
        book["add_time"] = StandinTime::DateTime(call.now);
        book["add_day"] = StandinTime::DayNumber(call.now);
        store.SaveBook(Me(call).uid, "reservation", book);
    }
    return Ok(Json{{"draw_info", ReservationInfo(call, book)}});
}

Json ApiService::TradeoutMakeDraw(Call& call) {
    int64_t taskId = IntegerField(call, "task_id", INT64_MIN, INT64_MAX);
    Json book = store.Book(Me(call).uid, "reservation");
    if (!book.value("reserved", false) || book.value("task_id", int64_t{0}) != taskId) Refuse(0, "没有该预约");
    if (book.value("drawn", false)) Refuse(0, "已提现");
    if (!Linked(call)) Refuse(0, "请先绑定微信");
    Json info = ReservationInfo(call, book);
    if (!info["is_open"].get<bool>()) Refuse(0, "预约明天才能提现");
    for (const Json& condition : rules.At("/reservation/conditions"))
        if (condition.value("type", std::string()) == "level" &&
            CurrentLevel(call) < condition.value("value", int64_t{0}))
            Refuse(0, "还未达到提现条件");
    book["drawn"] = true;
    store.SaveBook(Me(call).uid, "reservation", book);
    int64_t amount = rules.Integer("/reservation/amount");
    RecordWithdrawal(call, "reservation", taskId, amount);
    return Ok(Json{{"trade_info", Json{{"draw_amount", amount}, {"task_id", taskId}}}});
}

Json ApiService::ShareCounters(const Json& book) {
    int64_t need = rules.Integer("/share/draw_times");
    int64_t times = book.value("times", int64_t{0});
    Json counters = Json::object();
    counters["hb_status"] = times >= need ? kShareReady : kShareWaiting;
    counters["share_article_times"] = times;
    counters["draw_times"] = need;
    return counters;
}

Json ApiService::GetArticleShare(Call& call) {
    std::string target = Field(call, "wechat_type");
    if (target != "timegroup" && target != "timeline") Refuse(400, "参数不正确 wechat_type");
    Json book = store.Book(Me(call).uid, "share");
    book["times"] = std::min(book.value("times", int64_t{0}) + 1, rules.Integer("/share/draw_times"));
    store.SaveBook(Me(call).uid, "share", book);
    Json data = Json::object();
    for (const char* key : {"share_url", "title", "content", "image_url"})
        data[key] = rules.At("/share/article").value(key, std::string());
    return Ok(std::move(data));
}

Json ApiService::GetArticleShareTimes(Call& call) {
    return Ok(ShareCounters(store.Book(Me(call).uid, "share")));
}

Json ApiService::ArticleTradeout(Call& call) {
    if (!Linked(call)) Refuse(0, "请先绑定微信");
    Json book = store.Book(Me(call).uid, "share");
    if (book.value("times", int64_t{0}) < rules.Integer("/share/draw_times")) Refuse(0, "分享次数不足");
    book["times"] = 0;
    book["drawn_times"] = book.value("drawn_times", int64_t{0}) + 1;
    store.SaveBook(Me(call).uid, "share", book);
    int64_t amount = rules.Integer("/share/amount");
    RecordWithdrawal(call, "share", 0, amount);
    Json info = ShareCounters(book);
    info["draw_amount"] = amount;
    return Ok(Json{{"trade_info", std::move(info)}});
}

}  // namespace standin
