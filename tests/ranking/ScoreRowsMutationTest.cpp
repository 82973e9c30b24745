// Mutated score-server replies through the panels that read them: the leaderboard open in the game,
// its own row and its four bands, the rank bar and the best player's card, each reading over real
// HTTP from the stand-in score server whose answers are replaced by the mutant. The seeds are the
// stand-in's own replies: the own row, each band's list and the best row, avatars included.
#include <charconv>

#include "../robust/Drive.h"
#include "RankingScenario.h"
#include "engine/time/Routine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PlayLinks.h"
#include "game/rewards/GetInforTop1.h"
#include "game/rewards/LeadBoard.h"
#include "game/rewards/MineRankController.h"
#include "game/rewards/ScoreServer.h"
#include "standin/server/ScoreService.h"

namespace ranking {
namespace {

using namespace std::chrono;
const sys_seconds kDay = sys_days(year(2024) / 6 / 10) + hours(10);
const std::string kOld = "(old)";
constexpr int kCloseEvery = 1000;

// Nothing the readers document throwing: every exception is a fault.
struct NoError : std::exception {};

bool Decimal(const std::string& s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

bool ValidUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 9;
        if (n == 9 || (n > 0 && i + n >= s.size())) return false;
        uint32_t cp = n == 0 ? c : c & (0x3F >> n);
        for (size_t k = 1; k <= n; ++k) {
            auto d = static_cast<unsigned char>(s[i + k]);
            if ((d >> 6) != 0x2) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

class ScoreRowsMutation : public RankingScenario {
protected:
    void Open() {
        ASSERT_NO_FATAL_FAILURE(Press(Find(&gm->gameObject(), "Canvas/Buttons/Leaderboard")));
        ASSERT_TRUE(RunUntil([&] { return Loaded(); }));
    }
    bool Loaded() { return board->listScoreParent->activeSelf() && !board->loadingCicle->activeSelf(); }
    std::vector<engine::SceneObject*> Bands() {
        return {board->listScoreA.Get(), board->listScoreB.Get(), board->listScoreC.Get(), board->listScoreD.Get()};
    }
    // The rows a band shows.
    static std::vector<engine::SceneObject*> Shown(engine::SceneObject* band) {
        std::vector<engine::SceneObject*> out;
        const auto& children = band->transform().Children();
        for (size_t i = LeadBoard::kBandTemplateChild; i < children.size(); ++i)
            if (children[i]->gameObject().activeSelf()) out.push_back(&children[i]->gameObject());
        return out;
    }
    static engine::Text* TextOf(engine::SceneObject* row, const char* path) {
        return Find(row, path)->GetComponent<engine::Text>();
    }
    MineRankController* Bar() { return gm->mineRankBar->GetComponent<MineRankController>(); }
    GetInforTop1* Top() { return board->avatarTop->GetComponent<GetInforTop1>(); }

    std::string Fetch(const std::string& url, ScoreServer::Fields fields) {
        auto request = engine::WebRequest::PostForm(url, std::move(fields));
        request->Send();
        EXPECT_TRUE(RunUntil([&] { return request->isDone(); }));
        return request->text();
    }

    // One mutant as the panels meet it. None when rows were shown, else why not; a fault throws.
    std::optional<std::string> Feed(const std::string& reply) {
        size_t faultsBefore = faults.size(), linesBefore = lines.size();
        std::vector<size_t> before;
        for (engine::SceneObject* band : Bands()) {
            std::vector<engine::SceneObject*> rows = Shown(band);
            before.push_back(rows.size());
            for (engine::SceneObject* row : rows) TextOf(row, "Name")->text = kOld;
        }
        board->myIndex->text = kOld;
        bool ended = Serve(reply);
        if (faults.size() > faultsBefore) throw std::runtime_error("logged fault: " + faults[faultsBefore]);
        if (!ended) throw std::runtime_error("the reads never ended");
        if (!board->gameObject().activeInHierarchy()) throw std::runtime_error("the board closed itself");

        bool shown = board->myIndex->text != kOld;
        std::vector<engine::SceneObject*> bands = Bands();
        for (size_t b = 0; b < bands.size(); ++b) {
            size_t old = 0;
            std::vector<engine::SceneObject*> rows = Shown(bands[b]);
            for (engine::SceneObject* row : rows) {
                const std::string& name = TextOf(row, "Name")->text;
                const std::string& score = TextOf(row, "Score")->text;
                if (name == kOld) {
                    ++old;
                    continue;
                }
                if (!ValidUtf8(name)) throw std::runtime_error(fmt::format("band {} shows a garbled name", b));
                if (!Decimal(score)) throw std::runtime_error(fmt::format("band {} shows score '{}'", b, score));
                shown = true;
            }
            // A band shows the new rows or keeps the old ones whole, never a remnant of the old list.
            if (old > 0 && (old != before[b] || rows.size() != before[b]))
                throw std::runtime_error(
                    fmt::format("band {} shows {} of its {} old rows among {}", b, old, before[b], rows.size()));
        }
        const std::string& index = board->myIndex->text;
        if (index != kOld && index != "?" && !Decimal(index)) throw std::runtime_error("own rank '" + index + "'");
        if (!Decimal(board->myScore->text)) throw std::runtime_error("own level '" + board->myScore->text + "'");
        if (!ValidUtf8(board->myName->text)) throw std::runtime_error("own name garbled");
        const std::string& rank = Bar()->myRank->text;
        if (rank != "???" && !Decimal(rank)) throw std::runtime_error("bar rank '" + rank + "'");
        if (!ValidUtf8(Top()->nameTop->text)) throw std::runtime_error("best name garbled");

        if (++fed % kCloseEvery == 0) Reopen();
        if (shown) return std::nullopt;
        for (size_t i = linesBefore; i < lines.size(); ++i)
            if (lines[i].find("malformed") != std::string::npos) return lines[i];
        if (ScoreServer::Rows(reply).empty()) return std::string("no rows");
        return std::string();  // rows that showed nothing and said nothing
    }

    // Both read paths answer with `reply`, the board, the bar and the card are told that the
    // record post went through, and the frames run until every read and avatar download has ended.
    bool Serve(const std::string& reply) {
        server.ClearFaults();
        for (const char* page : {"GetScore.php", "GetMyScore.php"})
            server.AddFault(std::string(standin::ScoreService::kFolder) + page,
                            standin::ServerFault{.body = reply, .times = 0});
        Top()->Forget();
        board->CallBack(true);
        Bar()->CallBack(true);
        Top()->CallBack(true);
        return RunUntil(
            [&] { return engine::WebRequest::InFlight() == 0 && engine::RunningRoutineCount() <= idleRoutines; });
    }
    void Begin() {
        Start(kDay);
        ASSERT_TRUE(RunUntil(OnFirstPlayableScreen));
        gm = PlayLinks::Gm();
        ASSERT_NE(gm, nullptr);
        board = Find(&gm->gameObject(), "Canvas/RankManager")->GetComponent<LeadBoard>();
        ASSERT_NE(board, nullptr);
        ASSERT_NO_FATAL_FAILURE(Open());
        Seconds(3);
        idleRoutines = engine::RunningRoutineCount();
    }
    std::vector<std::string> Names(engine::SceneObject* band) {
        std::vector<std::string> out;
        for (engine::SceneObject* row : Shown(band)) out.push_back(TextOf(row, "Name")->text);
        return out;
    }

    // The close button still closes the board, and it opens again.
    void Reopen() {
        Press(Find(&board->gameObject(), "Body/CloseButton"));
        Frames(30);  // it pops out first
        if (board->gameObject().activeInHierarchy()) throw std::runtime_error("the board does not close");
        server.ClearFaults();
        Press(Find(&gm->gameObject(), "Canvas/Buttons/Leaderboard"));
        if (!RunUntil([&] { return Loaded() && engine::RunningRoutineCount() <= idleRoutines; }))
            throw std::runtime_error("the board does not load again");
    }

    Fruit::GameManager* gm = nullptr;
    LeadBoard* board = nullptr;
    size_t idleRoutines = 0;
    int fed = 0;
};

TEST_F(ScoreRowsMutation, MutatedRepliesShowRowsOrNothingAndNeverBreakThePanel) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    std::vector<robust::Bytes> seeds;
    auto seed = [&](const std::string& url, ScoreServer::Fields fields) {
        std::string reply = Fetch(url, std::move(fields));
        ASSERT_FALSE(ScoreServer::Rows(reply).empty()) << url;
        seeds.push_back(robust::ToBytes(reply));
    };
    seed(Modules::linkGetMyScore, {{"idDevice", Modules::deviceId}});
    std::string limit = std::to_string(Modules::maxScoreGet);
    seed(Modules::linkGetScores, {{"limit", limit}, {"minScore", "1000"}});
    seed(Modules::linkGetScores, {{"limit", limit}, {"minScore", "500"}, {"maxScore", "1000"}});
    seed(Modules::linkGetScores, {{"limit", limit}, {"minScore", "100"}, {"maxScore", "500"}});
    seed(Modules::linkGetScores, {{"limit", limit}, {"minScore", "0"}, {"maxScore", "100"}});
    seed(Modules::linkGetScores, {{"limit", "1"}});
    // Downloaded avatars among the seeds' rows: a row whose avatar field is 0.
    bool downloaded = false;
    for (const auto& line : ScoreServer::Rows(std::string(seeds[1].begin(), seeds[1].end())))
        downloaded |= line.size() > 4 && line[4] == "0";
    EXPECT_TRUE(downloaded);

    robust::Tally t = robust::Drive<NoError>(
        "score rows", seeds, [&](const robust::Bytes& input) { return Feed(std::string(input.begin(), input.end())); });
    EXPECT_GT(t.accepted, 0);
    server.ClearFaults();
    Reopen();
}

TEST_F(ScoreRowsMutation, AListWhoseFirstRowIsRejectedKeepsTheOldRowsWhole) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    std::vector<std::vector<std::string>> shown;
    for (engine::SceneObject* band : Bands()) shown.push_back(Names(band));
    ASSERT_EQ(shown[0].size(), 3u);
    // A first row whose avatar names no picture; one whose name is cut inside a character; no rows
    // (where the last band brings the spinner back, as for a server that does not answer).
    for (std::string reply : {"1;X;1200;1;99;dev-x\n2;Y;1100;1;1;dev-y", "1;\xE6\xB0;1200;1;1;dev-x", "null"}) {
        ASSERT_TRUE(Serve(reply)) << reply;
        for (size_t b = 0; b < shown.size(); ++b) EXPECT_EQ(Names(Bands()[b]), shown[b]) << reply << " band " << b;
        EXPECT_EQ(Loaded(), reply != "null");
    }
}

}  // namespace
}  // namespace ranking
