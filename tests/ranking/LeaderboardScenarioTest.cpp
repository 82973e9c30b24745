// The score leaderboard against the stand-in score server on loopback: four bands, the own row,
// the best player's card, a changed name and avatar, an uploaded picture, rows that break the row
// format, a score server that does not answer, and a video picked in the avatar chooser.
#include "RankingScenario.h"
#include "engine/widgets/ScrollRect.h"

#include "ClipMaker.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Texture.h"
#include "engine/video/VideoPlayer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "engine/window/Input.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PlayRules.h"
#include "game/rewards/GetInforTop1.h"
#include "game/rewards/LeadBoard.h"
#include "game/rewards/MineRankController.h"
#include "game/rewards/ScoreServer.h"

namespace ranking {
namespace {

using namespace std::chrono;
const sys_seconds kDay = sys_days(year(2024) / 6 / 10) + hours(10);

class LeaderboardScenario : public RankingScenario {
protected:
    void Open(bool scoreServerAlive = true) {
        Start(kDay);
        if (!scoreServerAlive) Modules::SetScoreServer("http://127.0.0.1:1/");
        ASSERT_TRUE(RunUntil(OnFirstPlayableScreen));
        gm = PlayRules::Gm().Get();
        ASSERT_NE(gm, nullptr);
        Press(Find(&gm->gameObject(), "Canvas/Buttons/Leaderboard"));
        board = Find(&gm->gameObject(), "Canvas/RankManager")->GetComponent<LeadBoard>();
        ASSERT_NE(board, nullptr);
    }
    bool Loaded() { return board->listScoreParent->activeSelf() && !board->loadingCicle->activeSelf(); }
    // The rows shown in a band, as "name/level".
    std::vector<std::string> Rows(engine::SceneObject* band) {
        std::vector<std::string> out;
        const auto& children = band->transform().Children();
        for (size_t i = LeadBoard::kBandTemplateChild; i < children.size(); ++i) {
            engine::SceneObject& row = children[i]->gameObject();
            if (!row.activeSelf()) continue;
            auto* name = Find(&row, "Name")->GetComponent<engine::Text>();
            auto* score = Find(&row, "Score")->GetComponent<engine::Text>();
            out.push_back(name->text + "/" + score->text);
        }
        return out;
    }
    engine::Sprite* RowAvatar(engine::SceneObject* band, size_t row) {
        engine::SceneObject* r = &band->transform().Children()[LeadBoard::kBandTemplateChild + row]->gameObject();
        return Find(r, "Avatar/Mask/Picture")->GetComponent<engine::Image>()->sprite.Get();
    }
    GetInforTop1* Top() { return board->avatarTop->GetComponent<GetInforTop1>(); }
    MineRankController* Bar() { return gm->mineRankBar->GetComponent<MineRankController>(); }
    bool Downloaded(engine::Sprite* s) {
        for (const auto& builtIn : gm->listAvatarChoose)
            if (builtIn.Get() == s) return false;
        return s != nullptr;
    }

    Fruit::GameManager* gm = nullptr;
    LeadBoard* board = nullptr;
};

TEST_F(LeaderboardScenario, ShowsFourBandsTheOwnRowAndTheBestPlayer) {
    Open();
    EXPECT_EQ(Bar()->myRank->text, "???");
    ASSERT_TRUE(RunUntil([&] { return Loaded(); }));
    EXPECT_EQ(Rows(board->listScoreA.Get()), (std::vector<std::string>{"水果忍者王/2030", "切神/1520", "刀锋/1010"}));
    EXPECT_EQ(Rows(board->listScoreB.Get()), (std::vector<std::string>{"果园守护者/860", "芒果控/520"}));
    EXPECT_EQ(Rows(board->listScoreC.Get()), (std::vector<std::string>{"小西瓜/310", "蓝莓酱/150", "香蕉皮/120"}));
    // Band D holds the new player too (level 1, shown as "NoName").
    std::vector<std::string> d = Rows(board->listScoreD.Get());
    EXPECT_NE(std::find(d.begin(), d.end(), "NoName/1"), d.end());
    // The best player, whichever band answered last.
    ASSERT_TRUE(RunUntil([&] { return Downloaded(Top()->avatarTop->sprite.Get()); }));
    EXPECT_EQ(Top()->nameTop->text, "水果忍者王");
    EXPECT_EQ(Top()->avatarTop->sprite->rect.width, ScoreServer::kAvatarCrop);
    EXPECT_TRUE(Downloaded(RowAvatar(board->listScoreA.Get(), 0)));
    EXPECT_FALSE(Downloaded(RowAvatar(board->listScoreA.Get(), 1)));
    // The own row: a position past the top four shows the plain mark; the bar shows it too.
    int rank = std::stoi(board->myIndex->text);
    EXPECT_GT(rank, 4);
    EXPECT_EQ(Bar()->myRank->text, std::to_string(rank));
    EXPECT_TRUE(Find(&board->containMyAvatar->gameObject(), "Plain")->activeSelf());
    EXPECT_FALSE(Find(&board->containMyAvatar->gameObject(), "Crown")->activeSelf());
    EXPECT_EQ(board->myName->text, "NoName");
    Shot("leaderboard");

    // The mouse wheel over the list scrolls it, as it does the shop's.
    engine::SceneObject* lists = Find(&board->gameObject(), "Body/Lists");
    ASSERT_TRUE(lists && lists->activeInHierarchy());
    engine::RectTransform* content = lists->GetComponent<engine::ScrollRect>()->content.Get();
    ASSERT_NE(content, nullptr);
    float top = content->anchoredPosition.y;
    engine::Rect r = engine::UiWalk::ScreenRect(*lists->rectTransform());
    engine::Input::InjectPointerMove({r.x + r.width / 2, r.y + r.height / 2});
    Frames(1);
    engine::Input::InjectScroll({0, -3});
    Frames(2);
    EXPECT_GT(content->anchoredPosition.y, top);
}

TEST_F(LeaderboardScenario, UploadedAvatarsAreDrawnRoundInTheirFrames) {
    Start(kDay);
    ASSERT_TRUE(RunUntil(OnFirstPlayableScreen));
    gm = PlayRules::Gm().Get();
    ASSERT_NE(gm, nullptr);
    // The home screen's own-rank bar shows an avatar before any list is read, not a plain box.
    EXPECT_NE(Bar()->myAvatar->sprite.Get(), nullptr);
    Tap(Find(&gm->gameObject(), "Canvas/Buttons/Leaderboard"));
    board = Find(&gm->gameObject(), "Canvas/RankManager")->GetComponent<LeadBoard>();
    ASSERT_NE(board, nullptr);
    // The best player and the first row of band A show the square picture they uploaded.
    engine::Image* top = Top()->avatarTop.Get();
    engine::Image* row = Find(&board->listScoreA->transform().Children()[LeadBoard::kBandTemplateChild]->gameObject(),
                              "Avatar/Mask/Picture")
                             ->GetComponent<engine::Image>();
    ASSERT_TRUE(RunUntil([&] { return Loaded() && Downloaded(top->sprite.Get()) && Downloaded(row->sprite.Get()); }));
    Frames(30);
    std::filesystem::path file = root / "leaderboard.png";
    bool done = false, ok = false;
    engine::App::RequestScreenshot(file, [&](bool saved) { done = true, ok = saved; });
    RunUntil([&] { return done; }, 10);
    ASSERT_TRUE(ok);
    auto shot = engine::Texture::Load(file);
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->width(), engine::Screen::width());
    auto near = [](engine::Color a, engine::Color b, float by) {
        return std::fabs(a.r - b.r) < by && std::fabs(a.g - b.g) < by && std::fabs(a.b - b.b) < by;
    };
    for (engine::Image* avatar : {top, row}) {
        SCOPED_TRACE(avatar == top ? "the best player's card" : "the first row");
        const engine::Sprite& picture = *avatar->sprite;
        auto pictureAt = [&](float u, float v) {
            return picture.texture->GetPixel(int(picture.rect.x + u * (picture.rect.width - 1)),
                                             int(picture.rect.y + v * (picture.rect.height - 1)));
        };
        engine::Rect r = engine::UiWalk::ScreenRect(*avatar->rectTransform());
        auto screenAt = [&](float u, float v) {
            return shot->GetPixel(int(r.x + u * r.width), int(r.y + v * r.height));
        };
        // The middle shows the picture; towards the lower right corner of its square, past the
        // round frame's inside, the frame shows instead of the picture's ground.
        EXPECT_TRUE(near(screenAt(0.5f, 0.5f), pictureAt(0.5f, 0.5f), 0.08f));
        EXPECT_FALSE(near(screenAt(0.89f, 0.11f), pictureAt(0.89f, 0.11f), 0.15f));
    }
}

TEST_F(LeaderboardScenario, ChangedNameAndAvatarsReachTheServer) {
    Open();
    ASSERT_TRUE(RunUntil([&] { return Loaded(); }));
    Press(Find(&board->gameObject(), "Body/Mine/Edit"));
    EXPECT_TRUE(board->editing);
    board->myInput->SetText("切;果\n达人");
    Press(Find(gm->containAvatar.Get(), "Avatar4"));
    EXPECT_TRUE(Find(gm->containAvatar.Get(), "Avatar4/Mark")->activeSelf());
    Frames(20);
    Shot("leaderboard-editing");
    Press(board->butSave.Get());
    ASSERT_TRUE(RunUntil([&] { return Loaded() && board->myName->text == "切果达人"; }));
    EXPECT_EQ(board->myAvatar->sprite.Get(), gm->listAvatarChoose[3].Get());
    EXPECT_EQ(engine::Settings::GetInt("IndexAvatar", 0), 4);
    Shot("leaderboard-renamed");

    // A picture from the picker: cropped square by the host, scaled to 128 and uploaded.
    engine::Texture picture(300, 200, engine::Color{0.2f, 0.6f, 0.9f, 1});
    ASSERT_TRUE(picture.SavePng(root / "me.png"));
    Press(Find(&board->gameObject(), "Body/Mine/Edit"));
    Press(Find(gm->containAvatar.Get(), "Upload"));
    ASSERT_TRUE(RunUntil(
        [] { return standin::StandinHost::Showing().kind == standin::StandinHost::Placeholder::Kind::PicturePicker; }));
    standin::StandinHost::GiveFile(root / "me.png");
    ASSERT_TRUE(RunUntil([] { return Modules::useMyAvatar == 1 && Modules::imageAvatar; }));
    EXPECT_EQ(Modules::imageAvatar->width(), 128);
    EXPECT_EQ(Modules::imageAvatar->height(), 128);
    Press(board->butSave.Get());
    ASSERT_TRUE(RunUntil([&] { return Loaded() && Downloaded(board->myAvatar->sprite.Get()); }));
    EXPECT_EQ(engine::Settings::GetInt("UseMyImage", 0), 1);
    EXPECT_TRUE(Downloaded(Bar()->myAvatar->sprite.Get()));
    auto avatar = engine::WebRequest::Get(ScoreServer::AvatarAddress(Modules::deviceId));
    avatar->Send();
    ASSERT_TRUE(RunUntil([&] { return avatar->isDone(); }));
    EXPECT_EQ(avatar->responseCode(), 200);
    Shot("leaderboard-uploaded");
}

TEST_F(LeaderboardScenario, AfterARestartTheEditorStartsFromTheStoredChoice) {
    Start(kDay);
    // What an earlier run stored: not the first run, built-in picture 6.
    engine::Settings::SetInt("first", 1);
    engine::Settings::SetInt("IndexAvatar", 6);
    engine::Settings::SetString("yourName", "老玩家");
    ASSERT_TRUE(RunUntil(OnFirstPlayableScreen));
    gm = PlayRules::Gm().Get();
    Press(Find(&gm->gameObject(), "Canvas/Buttons/Leaderboard"));
    board = Find(&gm->gameObject(), "Canvas/RankManager")->GetComponent<LeadBoard>();
    ASSERT_TRUE(RunUntil([&] { return Loaded(); }));
    Press(Find(&board->gameObject(), "Body/Mine/Edit"));
    EXPECT_TRUE(Find(gm->containAvatar.Get(), "Avatar6/Mark")->activeSelf());
    EXPECT_FALSE(Find(gm->containAvatar.Get(), "Avatar1/Mark")->activeSelf());
    board->myInput->SetText("新名");
    Press(board->butSave.Get());
    EXPECT_EQ(engine::Settings::GetInt("IndexAvatar", 0), 6);
    ASSERT_TRUE(RunUntil([&] { return Loaded() && board->myName->text == "新名"; }));
    EXPECT_EQ(board->myAvatar->sprite.Get(), gm->listAvatarChoose[5].Get());
}

TEST_F(LeaderboardScenario, AMalformedRowEndsItsBandOnly) {
    Start(kDay);
    // Another device posts a record whose avatar index names no built-in picture.
    auto post = engine::WebRequest::PostForm(
        Modules::linkPostScore,
        {{"idDevice", "odd-device"}, {"name", "怪"}, {"score", "1300"}, {"weapon", "1"}, {"indexAvatar", "99"}});
    post->Send();
    ASSERT_TRUE(RunUntil([&] { return post->isDone(); }));
    ASSERT_EQ(post->text(), "Done");
    ASSERT_TRUE(RunUntil(OnFirstPlayableScreen));
    gm = PlayRules::Gm().Get();
    Press(Find(&gm->gameObject(), "Canvas/Buttons/Leaderboard"));
    board = Find(&gm->gameObject(), "Canvas/RankManager")->GetComponent<LeadBoard>();
    ASSERT_TRUE(RunUntil([&] { return Loaded(); }));
    Frames(30);
    EXPECT_EQ(Rows(board->listScoreA.Get()), (std::vector<std::string>{"水果忍者王/2030", "切神/1520"}));
    EXPECT_EQ(Rows(board->listScoreB.Get()).size(), 2u);
    EXPECT_GE(Logged("a malformed row ends the list"), 1);
}

TEST_F(LeaderboardScenario, ADeadScoreServerKeepsTheSpinner) {
    Open(false);
    Seconds(15);
    EXPECT_TRUE(board->loadingCicle->activeSelf());
    EXPECT_FALSE(board->listScoreParent->activeSelf());
    EXPECT_EQ(board->myName->text, "NoName");
    EXPECT_EQ(board->myIndex->text, "?");
    EXPECT_EQ(Bar()->myRank->text, "???");
    Shot("leaderboard-no-server");
}

}  // namespace
}  // namespace ranking

namespace ranking {
namespace {

// The picker's whole path for a video: typed into the host's picker, announced to the avatar
// chooser, and played full screen over the paused game, which gets its pause and focus back.
TEST_F(LeaderboardScenario, AVideoFromThePickerPlaysOverTheGame) {
    Open();
    ASSERT_TRUE(RunUntil([&] { return Loaded(); }));
    std::filesystem::path clip = root / "holiday.mp4";
    std::string error;
    ASSERT_TRUE(clips::MakeClip(clip, {64, 64, 10, 10, true}, &error)) << error;
    std::ofstream(root / "list.txt") << "not a video\n";
    auto pick = [&](const std::filesystem::path& file) {
        Press(Find(&board->gameObject(), "Body/Mine/Edit"));
        Press(Find(gm->containAvatar.Get(), "Upload"));
        ASSERT_TRUE(RunUntil([] {
            return standin::StandinHost::Showing().kind == standin::StandinHost::Placeholder::Kind::PicturePicker;
        }));
        engine::Input::InjectText(file.string());
        engine::Input::InjectKey(engine::Key::Return, true);
        engine::Input::InjectKey(engine::Key::Return, false);
        ASSERT_TRUE(RunUntil([] { return engine::VideoPlayer::IsPlaying(); }));
    };

    pick(clip);
    EXPECT_EQ(Logged("Video Location : " + clip.string()), 1);
    EXPECT_TRUE(engine::Scene::Current().IsPaused());
    ASSERT_TRUE(RunUntil([] { return engine::VideoPlayer::ShownFrame() != nullptr; }));
    Shot("video-player");
    ASSERT_TRUE(RunUntil([] { return !engine::VideoPlayer::IsPlaying(); }, 3 * 60));
    EXPECT_FALSE(engine::Scene::Current().IsPaused());
    EXPECT_TRUE(engine::VideoPlayer::Message().empty());
    EXPECT_TRUE(board->gameObject().activeInHierarchy());

    pick(root / "list.txt");
    ASSERT_TRUE(RunUntil([] { return !engine::VideoPlayer::Message().empty(); }));
    Shot("video-player-message");
    ASSERT_TRUE(RunUntil([] { return !engine::VideoPlayer::IsPlaying(); }, 4 * 60));
    EXPECT_FALSE(engine::Scene::Current().IsPaused());
    // The game goes on: the leaderboard still answers.
    Press(board->butExit.Get());
    EXPECT_FALSE(board->editing);

    // The back key that cancels the picker is the picker's alone: the game neither quits nor
    // goes home on it.
    Press(Find(&board->gameObject(), "Body/Mine/Edit"));
    Press(Find(gm->containAvatar.Get(), "Upload"));
    ASSERT_TRUE(RunUntil(
        [] { return standin::StandinHost::Showing().kind == standin::StandinHost::Placeholder::Kind::PicturePicker; }));
    engine::Input::InjectBackKey();
    Frames(2);
    EXPECT_EQ(Logged("Cancel by user"), 1);
    EXPECT_FALSE(engine::Scene::Current().QuitRequested());
    EXPECT_TRUE(board->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace ranking
