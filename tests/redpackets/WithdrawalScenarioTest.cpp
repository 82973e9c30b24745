// The task panel's and the wallet's withdrawals played by taps against the stand-in web API and
// host: from an empty account to "提现成功", through the account link and across a change of day,
// with the server's books read back and a refused withdrawal that changes nothing.
#include <cmath>
#include <functional>

#include "RedPacketScenario.h"
#include "engine/widgets/Image.h"
#include "game/core/GameApplication.h"
#include "game/core/Modules.h"
#include "game/gameplay/PlayRules.h"
#include "game/rewards/PopManager.h"
#include "game/rewards/RewardTexts.h"
#include "game/ui/PopTip.h"
#include "game/webservices/WebType.h"
#include "standin/host/StandinHost.h"

namespace redpackets {
namespace {

using standin::StandinHost;

constexpr int kFirstPacket = 1;  // the data file's first red packet: 30 fen from level 1
constexpr int kFirstPacketFen = 30;
constexpr int kVideosToFill = 10;  // 10 % a video
constexpr int kFirstTier = 101;    // the wallet's first tier: 30 fen from level 2, nothing else
constexpr int kTierFen = 30;

// The withdrawal's toast shows, and no interstitial covers the game while it does.
void ExpectTheToastIsRead(const std::function<void()>& frame) {
    PopTip* tip = PopTip::Instance.Get();
    ASSERT_TRUE(tip && tip->_popTip && tip->_tipTxt);
    EXPECT_TRUE(tip->_popTip->activeInHierarchy());
    EXPECT_EQ(tip->_tipTxt->text, "提现成功");
    for (int f = 0; f < 90 && tip->_popTip->activeInHierarchy(); ++f) {
        EXPECT_NE(StandinHost::Showing().kind, StandinHost::Placeholder::Kind::Interstitial) << f;
        frame();
    }
}

TEST_F(RedPacketScenario, TaskRedPacketIsFilledByVideosOverTwoDaysAndWithdrawnThroughTheLink) {
    auto toastIsRead = [&] { ExpectTheToastIsRead([&] { Frames(1); }); };
    OpenTaskPanel();
    Shot("TaskPanel-first");
    TaskItem* current = Row(TaskItem::kCurrent);
    ASSERT_NE(current, nullptr);
    // Every row's action button carries its caption.
    for (auto& row : Tasks()->taskItmes) {
        if (!row || !row->gameObject().activeInHierarchy()) continue;
        engine::SceneObject* label = Under(row->_corButObj.Get(), "Tip/Label");
        ASSERT_TRUE(Shown(label));
        EXPECT_EQ(label->GetComponent<engine::Text>()->text, "提现");
    }
    EXPECT_EQ(current->HongBaoId(), kFirstPacket);
    EXPECT_EQ(current->_jinDuTxt->text, "0%");
    for (int i = 0; i < kVideosToFill / 2; ++i) WatchOnCurrentRow();
    EXPECT_EQ(Row(TaskItem::kCurrent)->_jinDuTxt->text, "50%");
    EXPECT_EQ(Book("red_packets")["progress"].value(std::to_string(kFirstPacket), 0.0), 50.0);
    Shot("TaskPanel-progress");
    Tap(Under(TaskPanel(), "Body/CloseButton"));
    ASSERT_TRUE(RunUntil([] { return !Shown(TaskPanel()); }));

    // The next day, after a restart: the progress is the server's.
    NextDay();
    OpenTaskPanel();
    EXPECT_EQ(Row(TaskItem::kCurrent)->_jinDuTxt->text, "50%");
    std::string totalBefore = Tasks()->_totalMoneyTxt->text;
    for (int i = 0; i < kVideosToFill / 2; ++i) WatchOnCurrentRow();
    TaskItem* full = nullptr;
    for (auto& row : Tasks()->taskItmes)
        if (row && row->HongBaoId() == kFirstPacket) full = row.Get();
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->_status, TaskItem::kComplete);
    EXPECT_EQ(full->_jinDuTxt->text, "100%");
    Shot("TaskPanel-withdrawable");

    // A client that wrongly believes itself linked is refused by the server: nothing changes.
    Modules::wx_bang = 1;
    int tradeouts = server.RequestCount("/user/tradeout");
    Tap(full->_corButObj.Get());
    ASSERT_TRUE(RunUntil([&] { return Logged("提现失败") > 0; }));
    EXPECT_EQ(server.RequestCount("/user/tradeout"), tradeouts + 1);
    EXPECT_EQ(WithdrawnAmount("red_packet"), 0);
    EXPECT_TRUE(Book("red_packets").value("withdrawn", standin::StandinStore::Json::array()).empty());
    EXPECT_EQ(Tasks()->_totalMoneyTxt->text, totalBefore);
    EXPECT_TRUE(Shown(&full->gameObject()));

    // Unlinked: the prompt, the host's link dialog, then the withdrawal of this red packet.
    Modules::wx_bang = 0;
    Tap(full->_corButObj.Get());
    ASSERT_TRUE(Shown(Tasks()->_noBindWXObj.Get()));
    Shot("TaskPanel-link-prompt");
    Tap(Under(Tasks()->_noBindWXObj.Get(), "Body/BindButton"));
    ASSERT_TRUE(RunUntil([] { return StandinHost::Showing().kind == StandinHost::Placeholder::Kind::BindDialog; }));
    StandinHost::AnswerBind(true);
    ASSERT_TRUE(RunUntil([&] { return Logged("提现成功") > 0; }));
    toastIsRead();
    Frames(10);
    EXPECT_FALSE(Shown(Tasks()->_noBindWXObj.Get()));
    EXPECT_EQ(Modules::wx_bang, 1);
    for (auto& row : Tasks()->taskItmes) EXPECT_NE(row->HongBaoId(), kFirstPacket);
    EXPECT_EQ(WithdrawnAmount("red_packet"), kFirstPacketFen);
    EXPECT_EQ(Book("red_packets")["withdrawn"], standin::StandinStore::Json::array({kFirstPacket}));
    EXPECT_EQ(Book("wallet").value("wx_bang", 0), 1);
    // The total shown fell by the amount that the server paid out.
    float before = std::stof(totalBefore), after = std::stof(Tasks()->_totalMoneyTxt->text);
    EXPECT_NEAR(before - after, kFirstPacketFen / 100.0f, 1e-4f);
    Shot("TaskPanel-withdrawn");

    // The server's list agrees: reopened, the red packet reads withdrawn and the total is the same.
    std::string shownTotal = Tasks()->_totalMoneyTxt->text;
    Tap(Under(TaskPanel(), "Body/CloseButton"));
    ASSERT_TRUE(RunUntil([] { return !Shown(TaskPanel()); }));
    Frames(60);
    OpenTaskPanel();
    EXPECT_EQ(Tasks()->_totalMoneyTxt->text, shownTotal);
    bool withdrawnRow = false;
    for (auto& row : Tasks()->taskItmes)
        withdrawnRow |= row && row->HongBaoId() == kFirstPacket && row->_status == TaskItem::kWithdrawn;
    EXPECT_TRUE(withdrawnRow);
}

// The panels name the application's version, not the content version that an update stored; and a
// withdrawal started on the task panel clears its row and lowers its total by what was paid, even
// when the reply's ids are not the client's.
TEST_F(RedPacketScenario, TheTaskPanelNamesTheAppVersionAndItsWithdrawalIsKnownByWhereItStarted) {
    Util::SetVersion("1.0.7");
    OpenTaskPanel();
    EXPECT_EQ(Tasks()->_versionTxt->text, std::string("版本:v") + PULPSTRIKE_VERSION);
    for (int i = 0; i < kVideosToFill; ++i) WatchOnCurrentRow();
    TaskItem* full = Row(TaskItem::kComplete);
    ASSERT_NE(full, nullptr);
    int id = full->HongBaoId();
    float totalBefore = Tasks()->totalMoney;
    Modules::wx_bang = 1;
    standin::ServerFault reply;
    reply.body = R"({"status":200,"msg":"ok","data":{"trade_info":{"draw_amount":30,"task_id":987654}}})";
    server.AddFault("/user/tradeout", reply);
    Tap(full->_corButObj.Get());
    ASSERT_TRUE(RunUntil([&] { return Logged("提现成功") > 0; }));
    Frames(10);
    for (auto& row : Tasks()->taskItmes) EXPECT_NE(row->HongBaoId(), id);
    EXPECT_EQ(totalBefore - Tasks()->totalMoney, 30.0f);  // fen
    EXPECT_EQ(Tasks()->_totalMoneyTxt->text, reward_texts::FenToYuan(Tasks()->totalMoney));
}

TEST_F(RedPacketScenario, WalletTierIsWithdrawnThroughTheLinkAndTheBarKeepsTheServersProgress) {
    auto toastIsRead = [&] { ExpectTheToastIsRead([&] { Frames(1); }); };
    // The player has won level 1, as the cup posts it.
    int levels = server.RequestCount("/user/updateLevel");
    DataManager::Instance->HttpPost(WebType::UpdateLevel, PlayRules::LevelForm(1, 0), PlayRules::LevelSignText(1, 0));
    ASSERT_TRUE(RunUntil([&] { return server.RequestCount("/user/updateLevel") > levels; }));
    Frames(5);
    OpenTaskPanel();
    WatchOnCurrentRow();  // 10 % on the bar and the server

    Tap(Under(TaskPanel(), "Body/WalletButton"));
    ASSERT_TRUE(RunUntil([] { return Shown(Wallet()) && WalletMg() && WalletMg()->_data.draw_task.size() == 3; }));
    Frames(60);
    Shot("MyWallet-open");
    MyWallet* wallet = WalletMg();
    EXPECT_EQ(wallet->selected_hb_id, kFirstTier);
    EXPECT_EQ(wallet->_condition1Txt->text, "提现0.3元条件:");
    EXPECT_EQ(wallet->_condition2Txt->text, "已达成要求，可提现");
    EXPECT_TRUE(Shown(wallet->_withdrawalBtnObj.Get()));
    // A tier button is named after its amount once filled.
    auto tier = [&](int i) { return &wallet->_withdrawalBtnGroupObj->transform().GetChild(i)->gameObject(); };
    EXPECT_EQ(tier(0)->GetName(), "0.3");
    // The tiers show the sheet's frames: the open, selected first tier its own look, none a blank box.
    auto look = [&](engine::SceneObject* o) { return o->GetComponent<engine::Image>()->sprite.Get(); };
    auto sheet = [](const char* key) { return GameApplication::Instance->GetMulSprites(key).Get(); };
    ASSERT_NE(sheet("Sprite.cashout_gz_02"), nullptr);
    EXPECT_EQ(look(tier(0)), sheet("Sprite.cashout_gz_02"));
    for (int i = 1; i < 3; ++i) EXPECT_NE(look(tier(i)), nullptr) << i;
    EXPECT_EQ(Under(tier(0), "Money")->GetComponent<engine::Text>()->text, "0.3元");
    // One reply, one balance: the wallet's tickets (a fen each) and cash value are the task list's total.
    std::string taskTotal = Tasks()->_totalMoneyTxt->text;
    EXPECT_EQ(wallet->_rmbTxt->text, "=" + taskTotal);
    float balance = std::stof(taskTotal);
    EXPECT_EQ(wallet->_totalMoneyTxt->text, std::to_string(static_cast<int>(std::lround(balance * 100))));
    // The refresh set the bar to the tickets; the active red packet's reply set it back to 10 %.
    ASSERT_TRUE(PopManager::Instance && PopManager::Instance->_hbSlider);
    EXPECT_NEAR(PopManager::Instance->_hbSlider->value, 0.1f, 1e-3f);

    // A tier whose conditions are not met: its picture, and no request.
    int tradeouts = server.RequestCount("/user/tradeout");
    Tap(tier(2));
    EXPECT_EQ(wallet->_condition2Txt->text, "红包券数量不足");
    EXPECT_TRUE(Shown(Under(wallet->_rootObj.Get(), "NotMet")));
    EXPECT_FALSE(Shown(wallet->_withdrawalBtnObj.Get()));
    EXPECT_EQ(wallet->_levelLessBtnObj->sprite.Get(), sheet("Sprite.public_btn_fonts_hbqbz"));
    Frames(30);
    Shot("MyWallet-not-met");
    Tap(Under(wallet->_rootObj.Get(), "NotMet/Picture"));
    EXPECT_EQ(server.RequestCount("/user/tradeout"), tradeouts);

    // The first tier, linked from the wallet: the wallet's tier is withdrawn, not a task red packet.
    Tap(tier(0));
    Tap(wallet->_withdrawalBtnObj.Get());
    ASSERT_TRUE(Shown(wallet->_noBindWXObj.Get()));
    Shot("MyWallet-link-prompt");
    Tap(Under(wallet->_noBindWXObj.Get(), "Body/BindButton"));
    ASSERT_TRUE(RunUntil([] { return StandinHost::Showing().kind == StandinHost::Placeholder::Kind::BindDialog; }));
    size_t taskRows = Tasks()->taskItmes.size();
    StandinHost::AnswerBind(true);
    ASSERT_TRUE(RunUntil([&] { return Logged("提现成功") > 0; }));
    toastIsRead();
    // The refresh after the withdrawal shows the server's books: the tier reads withdrawn, and the
    // server's default moves on to the next tier.
    ASSERT_TRUE(
        RunUntil([&] { return wallet->_data.draw_task.size() == 3 && wallet->_data.draw_task[0].task_status == -1; }));
    EXPECT_NE(wallet->selected_hb_id, kFirstTier);
    Tap(tier(0));
    EXPECT_EQ(wallet->_condition2Txt->text, "已提现，请选择其它可提现金额");
    Frames(60);
    Shot("MyWallet-withdrawn");
    EXPECT_EQ(WithdrawnAmount("wallet"), kTierFen);
    EXPECT_EQ(WithdrawnAmount("red_packet"), 0);
    EXPECT_EQ(Book("wallet")["tiers"].value(std::to_string(kFirstTier), 0), 1);
    // What the tier paid came off the balance that both panels show; the red packets stay.
    EXPECT_NEAR(std::stof(Tasks()->_totalMoneyTxt->text), balance - kTierFen / 100.0f, 1e-4f);
    EXPECT_EQ(wallet->_rmbTxt->text, "=" + Tasks()->_totalMoneyTxt->text);
    EXPECT_EQ(wallet->_totalMoneyTxt->text, std::to_string(std::lround(balance * 100) - kTierFen));
    EXPECT_EQ(Tasks()->taskItmes.size(), taskRows);
    EXPECT_NEAR(PopManager::Instance->_hbSlider->value, 0.1f, 1e-3f);

    // Withdrawn: the button only pulses the condition; nothing is posted.
    tradeouts = server.RequestCount("/user/tradeout");
    Tap(wallet->_withdrawalBtnObj.Get());
    Frames(30);
    EXPECT_EQ(server.RequestCount("/user/tradeout"), tradeouts);
    EXPECT_EQ(WithdrawnAmount("wallet"), kTierFen);

    Tap(Under(wallet->_rootObj.Get(), "CloseButton"));
    ASSERT_TRUE(RunUntil([] { return !Shown(Wallet()); }));
}

}  // namespace
}  // namespace redpackets
