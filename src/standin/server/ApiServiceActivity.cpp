// The ranking activity: contests of a fixed number of days, their rankings and level-end scores.
#include <fmt/format.h>

#include <algorithm>

#include "standin/server/ApiService.h"
#include "standin/server/StandinTime.h"

namespace standin {
namespace {

using Json = ApiService::Json;

constexpr size_t kMostRankRows = 50;

std::string Fill(std::string text, std::string_view name, const std::string& value) {
    std::string mark = fmt::format("{{{}}}", name);
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

std::string ContestKey(int64_t number) {
    return std::to_string(number);
}

}  // namespace

std::optional<ApiService::Contest> ApiService::ContestAt(std::time_t at) const {
    if (!rules.Flag("/activity/enabled")) return std::nullopt;
    int64_t first = StandinTime::DayNumberOf(rules.Text("/activity/first_day"));
    int64_t length = rules.Integer("/activity/days");
    int64_t day = StandinTime::DayNumber(at);
    if (day < first) return std::nullopt;
    Contest contest;
    contest.number = (day - first) / length + 1;
    contest.start = StandinTime::StartOfDay(first + (contest.number - 1) * length);
    contest.opens = contest.start + rules.Integer("/activity/opens_after");
    contest.end = StandinTime::StartOfDay(first + contest.number * length);
    return contest;
}

Json ApiService::ContestInfo(const Contest& contest, std::time_t now) const {
    Json info = Json::object();
    info["act_id"] = contest.number;
    info["title"] = rules.Text("/activity/title");
    info["start_time"] = StandinTime::DateTime(contest.start);
    info["end_time"] = StandinTime::DateTime(contest.end);
    info["show_start_time"] = StandinTime::DateTime(contest.opens);
    info["show_end_time"] = StandinTime::DateTime(contest.end);
    info["act_status"] = now >= contest.opens && now < contest.end ? 1 : 0;
    info["limit_start_time"] = std::max<int64_t>(0, contest.opens - now);
    return info;
}

Json ApiService::Ranking(Call& call, const Contest& contest) {
    struct Entry {
        int64_t uid, score, level;
        std::string name, icon;
    };
    std::vector<Entry> entries;
    int64_t sampleUid = 1;
    for (const Json& sample : rules.At("/activity/sample_players")) {
        auto scores = sample.value("scores", Json::array());
        size_t at = static_cast<size_t>(contest.number - 1);
        int64_t score = scores.empty() ? 0 : scores[std::min(at, scores.size() - 1)].get<int64_t>();
        entries.push_back({sampleUid++, score, sample.value("user_level", int64_t{1}),
                           sample.value("user_name", std::string()), sample.value("user_icon", std::string())});
    }
    for (const StandinStore::Player& player : store.Players()) {
        Json book = store.Book(player.uid, "activity");
        const Json& scores = book.contains("scores") ? book["scores"] : Json::object();
        int64_t score = scores.is_object() ? scores.value(ContestKey(contest.number), int64_t{0}) : 0;
        if (score > 0 || player.uid == Me(call).uid)
            entries.push_back({player.uid, score, player.level,
                               player.uid == Me(call).uid ? PlayerName(call, player) : player.userName, ""});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.score != b.score ? a.score > b.score : a.uid < b.uid;
    });
    const Json& prizes = rules.At("/activity/prizes");
    auto prize = [&](size_t rank) { return rank <= prizes.size() ? prizes[rank - 1].get<int64_t>() : int64_t{0}; };
    Json list = Json::array();
    Json self = Json::object();
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        Json row = Json::object();
        row["uid"] = e.uid;
        row["user_name"] = e.name;
        row["user_score"] = e.score;
        row["user_level"] = e.level;
        row["user_icon"] = e.icon;
        row["rank"] = static_cast<int64_t>(i + 1);
        row["amount"] = prize(i + 1);
        if (e.uid == Me(call).uid) {
            self = row;
            self.erase("user_icon");
            // Without points the player is not on the list, so has no place and no prize.
            if (e.score == 0) self["rank"] = self["amount"] = 0;
        }
        if (list.size() < kMostRankRows && e.score > 0) list.push_back(std::move(row));
    }
    Json data = Json::object();
    data["user_self_rank"] = std::move(self);
    data["list"] = std::move(list);
    data["act_info"] = ContestInfo(contest, call.now);
    return data;
}

Json ApiService::GetActInfo(Call& call) {
    auto contest = ContestAt(call.now);
    Json data = Json::object();
    data["result_status"] = contest ? 1 : 0;
    data["act_info"] = contest ? ContestInfo(*contest, call.now) : ContestInfo(Contest{}, call.now);
    if (!contest) data["act_info"]["limit_start_time"] = 0;
    return Ok(std::move(data));
}

Json ApiService::GetActRank(Call& call) {
    std::string type = Field(call, "type");
    if (type != "first" && type != "second") Refuse(400, "参数不正确 type");
    auto contest = ContestAt(call.now);
    if (contest && type == "second") {
        if (contest->number == 1) Refuse(0, "暂无数据");
        contest = ContestAt(contest->start - 1);
    }
    if (!contest) Refuse(0, "暂无数据");
    return Ok(Ranking(call, *contest));
}

Json ApiService::GetActList(Call& call) {
    Json list = Json::array();
    if (auto contest = ContestAt(call.now)) {
        for (int64_t n = 1; n <= contest->number; ++n) {
            auto at = ContestAt(StandinTime::StartOfDay(StandinTime::DayNumberOf(rules.Text("/activity/first_day")) +
                                                        (n - 1) * rules.Integer("/activity/days")));
            Json row = Json::object();
            row["act_id"] = n;
            row["title"] = n;  // the list's record reads the title as a number
            row["start_time"] = StandinTime::DateTime(at->start);
            row["end_time"] = StandinTime::DateTime(at->end);
            list.push_back(std::move(row));
        }
    }
    return Ok(Json{{"list", std::move(list)}});
}

Json ApiService::GetReward(Call& call) {
    auto contest = ContestAt(call.now);
    Json data = Json::object();
    if (!contest || call.now < contest->opens) {
        data["reward_score"] = 0;
        data["rank_msg"] = "";
        data["rank_msg_two"] = "";
        return Ok(std::move(data));
    }
    int64_t score = rules.Integer("/activity/level_score");
    Json book = store.Book(Me(call).uid, "activity");
    if (!book.contains("scores") || !book["scores"].is_object()) book["scores"] = Json::object();
    std::string key = ContestKey(contest->number);
    book["scores"][key] = book["scores"].value(key, int64_t{0}) + score;
    book["pending"] = score;
    book["pending_contest"] = contest->number;
    store.SaveBook(Me(call).uid, "activity", book);
    Json ranking = Ranking(call, *contest);
    int64_t left = std::max<int64_t>(0, contest->end - call.now);
    std::string first = rules.Text("/activity/rank_msg");
    first = Fill(first, "score", std::to_string(score));
    first = Fill(first, "total", std::to_string(book["scores"][key].get<int64_t>()));
    first = Fill(first, "rank", ranking["user_self_rank"]["rank"].dump());
    std::string second = rules.Text("/activity/rank_msg_two");
    second = Fill(second, "days", std::to_string(left / 86400));
    second = Fill(second, "hours", std::to_string(left % 86400 / 3600));
    second = Fill(second, "minutes", std::to_string(left % 3600 / 60));
    data["reward_score"] = score;
    data["rank_msg"] = first;
    data["rank_msg_two"] = second;
    return Ok(std::move(data));
}

Json ApiService::UpdateScore(Call& call) {
    int64_t shown = IntegerField(call, "user_score", 0, rules.Integer("/player/most_level_score"));
    auto contest = ContestAt(call.now);
    Json book = store.Book(Me(call).uid, "activity");
    if (!contest || book.value("pending_contest", int64_t{0}) != contest->number) Refuse(0, "活动已结束");
    // The doubling video reports the level's score as shown, undoubled, and adds it once more; never
    // more than the level's pending score.
    int64_t pending = book.value("pending", int64_t{0});
    int64_t extra = std::clamp<int64_t>(shown, 0, pending);
    std::string key = ContestKey(contest->number);
    book["scores"][key] = book["scores"].value(key, int64_t{0}) + extra;
    book["pending"] = 0;
    store.SaveBook(Me(call).uid, "activity", book);
    return Ok(Json{{"user_score", book["scores"][key]}});
}

}  // namespace standin
