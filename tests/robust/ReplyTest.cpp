// Every request kind of the running game answered by the stand-in server with its real reply
// changed: members missing, of the wrong type, huge, or the reply cut short, not JSON, stalled or
// refused. The game must log and go on, with no fault, and the player's stored progress must stay
// as it was. The ordinary run tries a seeded sample of each kind's replies; the long run all.
#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "../scenario/Scenario.h"
#include "Mutator.h"
#include "ProgressKeys.h"
#include "game/core/Modules.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/HttpTool.h"
#include "game/webservices/WebForm.h"
#include "game/webservices/WebType.h"

using StartupScenario = scenario::GameScenario;
using Json = nlohmann::ordered_json;
using robust::Differences;
using robust::Progress;
using robust::Snapshot;

namespace {

// What a changed reply is, and whether the handler may act on it. Only a member given a value of
// its own type (a huge one, say) may change stored settings; anything else must leave them alone.
struct Mutant {
    std::string label;
    standin::ServerFault fault;
    bool typeKept = false;
};

// The form that each kind's caller sends, so that the server's real reply is a successful one.
std::shared_ptr<WebForm> FormOf(WebType kind, std::string& postStr) {
    auto form = WebForm::Make();
    auto add = [&](const std::string& k, const std::string& v) {
        form->AddField(k, v);
        postStr += v;
    };
    switch (kind) {
        case WebType::UserInit:
            add("uc_token", Modules::_uc_token);
            break;
        case WebType::UpdateLevel:
            add("user_level", "3"), add("user_score", "120");
            break;
        case WebType::UpdateScore:
            add("score", "10");
            break;
        case WebType::AtListGetReward:
            add("user_level", "3");
            break;
        case WebType::AdHis:
        case WebType::AdScreenHis:
            add("ad_data", "R1"), add("ad_type", "jindu");
            break;
        case WebType::UpdateHbTaskByPersent:
            add("persent", "0.5");
            break;
        case WebType::UpdateHbTicket:
            add("reward_ticket", "5");
            break;
        case WebType::GetArticleShare:
            add("wechat_type", "1");
            break;
        case WebType::GetActRank:
        case WebType::GetActRankSecond:
            add("act_id", "1");
            break;
        case WebType::Tradeout:
            add("hb_id", "1");
            break;
        case WebType::TradeoutMakeDraw:
            add("task_id", "1");
            break;
        case WebType::WXBind:
            add("code", "wx-code");
            break;
        default:
            break;
    }
    return form;
}

// The real reply as a successful envelope, which the mutants change: a refusal becomes a success
// that the handler may act on, so what it does with this one is the measure of the rest.
Json BaseOf(const std::string& real) {
    Json base = Json::parse(real, nullptr, false);
    if (base.is_discarded() || !base.is_object()) base = Json{{"status", 200}, {"msg", ""}, {"data", Json::object()}};
    base["status"] = 200;
    return base;
}

// The changed forms of one successful reply.
std::vector<Mutant> MutantsOf(const Json& base) {
    using Cut = standin::ServerFault::Cut;
    std::vector<Mutant> out;
    auto body = [](std::string b) { return standin::ServerFault{.body = std::move(b)}; };

    // Each member of the envelope, of its data and of the data's objects and first array rows.
    std::vector<Json::json_pointer> members;
    std::function<void(const Json&, const Json::json_pointer&, int)> walk =
        [&](const Json& j, const Json::json_pointer& at, int depth) {
            if (depth > 3) return;
            if (j.is_object()) {
                for (auto it = j.begin(); it != j.end(); ++it) {
                    members.push_back(at / it.key());
                    walk(it.value(), at / it.key(), depth + 1);
                }
            } else if (j.is_array() && !j.empty()) {
                members.push_back(at / 0);
                walk(j[0], at / 0, depth + 1);
            }
        };
    walk(base, Json::json_pointer(), 0);

    const std::string bigText(1 << 20, '9');
    const Json wrong[] = {"x", Json(7), Json(-1), Json(true), Json(nullptr), Json::array(), Json::object(), Json(1.5)};
    for (const auto& at : members) {
        Json removed = base;
        Json& parent = removed[at.parent_pointer()];
        if (parent.is_array())
            parent = Json::array();
        else
            parent.erase(at.back());
        out.push_back({"without " + at.to_string(), body(removed.dump())});
        const Json& was = base[at];
        for (const Json& w : wrong) {
            bool sameType = w.type() == was.type() || (w.is_number() && was.is_number());
            Json changed = base;
            changed[at] = w;
            out.push_back({at.to_string() + " = " + w.dump(), body(changed.dump()), sameType});
        }
        Json huge = base;
        if (was.is_string())
            huge[at] = bigText;
        else if (was.is_array())
            huge[at] = Json::array();
        if (was.is_array())
            for (int i = 0; i < 100000; ++i) huge[at].push_back(was.empty() ? Json(i) : was[0]);
        if (was.is_string() || was.is_array()) out.push_back({at.to_string() + " huge", body(huge.dump()), true});
        for (Json number : {Json(INT64_MAX), Json(INT64_MIN), Json(1e308), Json(2147483647), Json(-2147483648LL)}) {
            Json n = base;
            n[at] = number;
            out.push_back({at.to_string() + " = " + number.dump(), body(n.dump()), was.is_number()});
        }
    }
    std::string whole = base.dump();
    for (size_t cut : {size_t(1), whole.size() / 4, whole.size() / 2, whole.size() - 1})
        out.push_back({fmt::format("cut at {}", cut), body(whole.substr(0, cut))});
    out.push_back({"empty", body("")});
    out.push_back({"not JSON", body("<html><body>502 Bad Gateway</body></html>")});
    out.push_back({"a JSON array", body("[1,2,3]")});
    out.push_back({"nested 100000 deep", body(std::string(100000, '[') + std::string(100000, ']'))});
    out.push_back({"padded to 2 MB", body(std::string(2 << 20, ' ') + whole), true});
    out.push_back({"status 500", {.status = 500, .body = whole}});
    out.push_back({"status 404 empty", {.status = 404}});
    out.push_back({"cut mid-body", {.cut = Cut::MidBody}});
    // A client sends a request again when a reused connection closes before any answer, so the cut
    // meets every try until the faults are cleared.
    out.push_back({"cut before the reply", {.cut = Cut::BeforeReply, .times = 0}});
    out.push_back({"stalled, then answered", {.stall = std::chrono::milliseconds(30), .body = whole}, true});
    return out;
}

// The whole list in the long run; else a seeded sample with every whole-reply mutant kept.
std::vector<Mutant> Sample(std::vector<Mutant> all, int kind) {
    constexpr size_t kPerKind = 24;
    if (std::getenv("PULPSTRIKE_LONG") || all.size() <= kPerKind) return all;
    std::mt19937_64 rng(static_cast<uint64_t>(kind) + 1);
    constexpr size_t kWholeReply = 14;  // the last mutants change the reply as a whole
    std::vector<Mutant> out(all.end() - kWholeReply, all.end());
    all.resize(all.size() - kWholeReply);
    std::shuffle(all.begin(), all.end(), rng);
    all.resize(std::min(all.size(), kPerKind - kWholeReply));
    out.insert(out.end(), all.begin(), all.end());
    return out;
}

class ReplyRobustness : public StartupScenario {
protected:
    // Posts kind as its caller would and runs frames until it has been answered and handled.
    void Post(WebType kind) {
        std::string postStr;
        auto form = FormOf(kind, postStr);
        DataManager::Instance->HttpPost(kind, form, postStr);
        Frames(kFramesPerReply);
    }
    static constexpr int kFramesPerReply = 6;
};

}  // namespace

TEST_F(ReplyRobustness, EveryKindSurvivesChangedRepliesWithItsProgressKept) {
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(RunUntil(OnFirstPlayableScreen));
    engine::Settings::SetInt("Coins", 250);
    engine::Settings::SetInt("KnifeSel", 2);
    engine::Settings::SetInt("KnifeSel2", 1);
    // A user-information reply that fails logs in once more from user-init, as the login chain
    // means to: a new login token and the new login's level. That one retry is spent here, so that
    // every changed reply below must leave the settings alone.
    DataManager::Instance->resetGetUserInfo = true;
    // The text of the last user-init reply is kept for no one to read: it is no progress.
    const std::set<std::string> replyRecords = {"UserInit"};
    int tried = 0;
    for (const auto& t : EnumTexts<WebType>::kTexts) {
        WebType kind = t.value;
        if (kind == WebType::UpdateHbTask || kind == WebType::SignGetDrawConf) continue;  // not posted here
        std::string path(t.description);
        SCOPED_TRACE(path);
        // The real reply, as the caller's own post gets it.
        std::string real;
        bool answered = false;
        {
            std::string postStr;
            auto form = FormOf(kind, postStr);
            HttpTool::Instance->Post(path, postStr, form, [&](const std::string& reply) {
                real = reply;
                answered = true;
            });
            ASSERT_TRUE(RunUntil([&] { return answered; }, 60)) << path;
        }
        // The successful reply handled twice: what a repeat changes is not progress but a counter.
        const Json base = BaseOf(real);
        const std::string success = base.dump();
        server.AddFault(path, {.body = success});
        Post(kind);
        Snapshot once = Progress();
        server.AddFault(path, {.body = success});
        Post(kind);
        Snapshot settled = Progress();
        std::set<std::string> counters = replyRecords;
        for (const auto& [k, v] : settled)
            if (!once.count(k) || once[k] != v) counters.insert(k);

        for (const Mutant& m : Sample(MutantsOf(base), static_cast<int>(kind))) {
            size_t faultsBefore = faults.size();
            server.AddFault(path, m.fault);
            Post(kind);
            server.ClearFaults();
            ++tried;
            EXPECT_EQ(faults.size(), faultsBefore) << m.label << ": " << faults.back();
            Snapshot after = Progress();
            EXPECT_GE(engine::Settings::GetInt("LevCount"), 1) << m.label;
            EXPECT_FALSE(engine::Settings::GetString("token").empty()) << m.label;
            if (!m.typeKept) {
                EXPECT_EQ(Differences(settled, after, counters), "") << m.label;
            } else {
                // A value of the member's own type may be acted on; the successful reply restores it.
                server.AddFault(path, {.body = success});
                Post(kind);
                settled = Progress();
            }
        }
    }
    fmt::print("changed replies tried: {}\n", tried);
    RecordProperty("changed_replies", tried);
}
