/*
 * Holds the handlers behind the game's buttons, as methods of a component that sits on the button
 * object. Many handlers find the box to close or the sound to play by climbing a fixed number of
 * parents with Ancestor, so moving a button in the scene hierarchy changes what its handler acts
 * on. Level, coins and knife ownership are kept in Settings, while static Modules fields carry the
 * revive count, the ad purpose and the knife on offer from one handler to another. The handlers
 * that end a level repeat much of ButControlMgr's reset and must leave the same state behind.
 */
#include "game/gameplay/ButtonManager.h"

#include "engine/graphics/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Settings.h"
#include "engine/widgets/Image.h"
#include "engine/window/Input.h"
#include "game/core/EventMgr.h"
#include "game/core/Modules.h"
#include "game/core/Placed.h"
#include "game/gameplay/ButControlMgr.h"
#include "game/gameplay/CoinScript.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/KnifeManager.h"
#include "game/gameplay/KnifeScript.h"
#include "game/gameplay/KnifeSel.h"
#include "game/gameplay/MixerScript.h"
#include "game/gameplay/PlayRules.h"
#include "game/gameplay/PlayScreen.h"
#include "game/gameplay/TimerController.h"
#include "game/gameplay/WeaponManager.h"
#include "game/rewards/LeadBoard.h"
#include "game/webservices/AdController.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/GetJavaManager.h"

namespace {

using engine::Settings;

// The purposes of the older rewarded video (Modules.typeReward).
constexpr int kRewardRevive = 0;
constexpr int kRewardCoins = 1;

const engine::Color kOwnedColor{1, 1, 1, 1};
const engine::Color kSilhouetteColor{0, 0, 0, 1};

// Searches the current scene on every call and may find nothing, so callers test the result.
AdController* Ads() {
    return engine::Scene::Current().FindObjectOfType<AdController>();
}

// Call this after writing "Coins"; both users store the new balance first.
void RefreshCoins() {
    if (auto* coins = engine::Scene::Current().FindObjectOfType<CoinScript>()) coins->cointest();
}

Fruit::GameManager* Screen(engine::Ref<Fruit::GameManager>& gm) {
    if (!gm) gm = PlayRules::Gm();
    return gm.Get();
}

}  // namespace

ButtonManager::ButtonManager() {
    HOTFIX_CTOR();
}

// Climbs the given number of parents: 0 is the button's own object, 1 its parent. For a button
// whose parent is a root object, Ancestor(2) runs out after the first step and returns null.
engine::SceneObject* ButtonManager::Ancestor(int generations) const {
    HOTFIX(Ancestor, generations);
    engine::Transform* t = &transform();
    for (int i = 0; i < generations && t; ++i) t = t->parent();
    return t ? &t->gameObject() : nullptr;
}

void ButtonManager::OnCreate() {
    HOTFIX(OnCreate);
    gm = PlayRules::Gm();
}

void ButtonManager::OnEnable() {
    HOTFIX(OnEnable);
}

void ButtonManager::OnUpdate() {
    HOTFIX(OnUpdate);
    // The back key counts only while knifeMenAct is set, which KnifeCustomize does when it opens
    // the menu.
    if (!knifeMenAct || !engine::Input::GetBackKeyDown()) return;
    // Cleared before the button is looked up, so one opening of the menu reacts to one key press
    // even if "BackBTN" is not found.
    knifeMenAct = false;
    engine::SceneObject* back = engine::Scene::Current().Find("BackBTN");
    if (!back) return;
    if (engine::Transform* parent = back->transform().parent())
        if (auto* animator = parent->gameObject().GetComponent<engine::Animator>())
            animator->SetTrigger("KnifeMenuBack");
    PlayScreen::PlayAudioOf(back);
}

// ---- revives and the older flow ----

void ButtonManager::WatchVideo() {
    HOTFIX(WatchVideo);
    Modules::LogError("ButtonManager WatchVideo");
    Fruit::GameManager* screen = Screen(gm);
    if (screen && screen->GameOver) screen->GameOver->SetActive(false);
    PlayScreen::PlayAudioOf(Ancestor(2));
    // The revive countdown is stopped before the ad is requested, so it does not run on behind the
    // video.
    if (screen) screen->StopResurgenceCor();
    // The callback captures nothing and fetches each object again when it runs, so it does not
    // depend on this button still existing.
    GetJavaManager::GetInstance().RewardAdShow(engine::BuildSettings::Get("ad-revive"), [](bool granted) {
        // Without a granted reward neither the task progress nor the extra knife is given.
        if (!granted) return;
        GetJavaManager& host = GetJavaManager::GetInstance();
        host.MobEvent("click_rebirth");
        if (DataManager* data = DataManager::Instance.Get()) {
            data->UpdateHbTaskAuto();
            data->AdHis("relife");
        }
        host.NativeAdHide();
        if (AdController* ads = Ads())
            ads->closeVideo("");
        else
            Modules::LogError("no AdController: the video revive cannot go on");
        if (auto* target = Placed(KnifeManager::Instance)) target->DoAddKnife();
        host.NativeAdCache();
    });
}

void ButtonManager::ContinueBuyCoin(engine::Ref<engine::SceneObject> audioCoin) {
    HOTFIX(ContinueBuyCoin, audioCoin);
    int revives = Modules::countTimeRebornCoin;
    // A negative count turns coin revives off: no charge, no shop and no sound.
    if (revives < 0) return;
    // The price rises by one base price per revive: with a count of 0 it is kRevivePrice, with 2
    // it is three times that. The level changes reset the count.
    int price = kRevivePrice * revives + kRevivePrice;
    int balance = Settings::GetInt("Coins", 0);
    Fruit::GameManager* screen = Screen(gm);
    // A balance equal to the price is enough and leaves 0. Anything less opens the coin shop, and
    // nothing is charged or counted.
    if (balance < price) {
        if (screen && screen->boxShopCoin) screen->boxShopCoin->SetActive(true);
        return;
    }
    PlayScreen::PlayAudioOf(audioCoin.Get());
    Settings::SetInt("Coins", balance - price);
    RefreshCoins();
    Modules::RebornMe();
    // Raised only after the purchase, so this revive is charged by the old count and the next one
    // by the new.
    ++Modules::countTimeRebornCoin;
    Modules::isGameOver = false;
    PlayScreen::SetKnifeCantPlay(false);
}

void ButtonManager::ContinueBuyRed() {
    HOTFIX(ContinueBuyRed);
}

// Gives up the run from the older box. Unlike ButControlMgr::NoThanks it leaves the tutorial state
// and the red-packet bar alone, and it starts the timer again at the end.
void ButtonManager::NoThanks() {
    HOTFIX(NoThanks);
    Fruit::GameManager* screen = Screen(gm);
    PlayScreen::PlayAudioOf(Ancestor(2));
    if (engine::SceneObject* parent = Ancestor(1)) parent->SetActive(false);
    PlayScreen::SetAnimatorInt("Playable", 0);
    if (!Modules::isAuthor && screen) screen->OpenPanel(screen->DailyButtonTipObj);
    if (auto* target = Placed(KnifeManager::Instance)) target->SetThreeKnifeButton(true);
    PlayScreen::PlayMainCameraAudio();
    PlayScreen::HideDrink();
    DataManager* data = DataManager::Instance.Get();
    if (screen) {
        screen->SliderLoad();
        // The order matters: subtract, redraw, then clear ItemRandom. With ScoreCount 40 and
        // ItemRandom 7 the score shows 33; clearing first would leave it at 40.
        screen->ScoreCount -= data ? data->ItemRandom : 0;
        screen->ScoreSet();
    }
    if (data) data->SetItemRandm(0);
    if (auto* target = Placed(PlayRules::Cup())) target->DesFruitCon();
    PlayScreen::SetKnifePlayable(0);
    PlayScreen::ShowKnifeSprite(true);
    PlayScreen::ResetLife();
    if (auto* target = Placed(PlayRules::Timer())) target->CallStart(1);
}

void ButtonManager::Continue() {
    HOTFIX(Continue);
    Modules::Log("continue");
    PlayScreen::PlayAudioOf(Ancestor(2));
    if (engine::SceneObject* parent = Ancestor(1)) parent->SetActive(false);
    Modules::isOpenSdkPopWindow = false;
}

// The older way to the next level. It raises the stored level itself, which
// ButControlMgr::NextLevel does not do, so running both for one win counts that level once, here.
void ButtonManager::NextLevel() {
    HOTFIX(NextLevel);
    Fruit::GameManager* screen = Screen(gm);
    PlayScreen::HideDrink();
    PlayScreen::PlayAudioOf(Ancestor(2));
    PlayScreen::PlayMainCameraAudio();
    if (engine::SceneObject* parent = Ancestor(1)) parent->SetActive(false);
    if (auto* target = Placed(PlayRules::Cup())) target->DesFruitCon();
    PlayScreen::SetKnifePlayable(0);
    // The flow object may be absent; then the additional knives are not reset here.
    if (ButControlMgr* flow = ButControlMgr::Instance.Get()) flow->HideOtherKinfe();
    Modules::_isGame = false;
    // With nothing stored yet, the first pass writes 1.
    Settings::SetInt("LevCount", Settings::GetInt("LevCount", 0) + 1);
    PlayScreen::SetAnimatorInt("Playable", 0);
    if (!Modules::isAuthor && screen) screen->OpenPanel(screen->DailyButtonTipObj);
    if (auto* target = Placed(KnifeManager::Instance)) target->SetThreeKnifeButton(true);
    if (screen) screen->SliderLoad();
    PlayScreen::ResetLife();
    if (auto* target = Placed(PlayRules::Timer())) target->CallStart(1);
    PlayScreen::ReloadMineRank();
    // This is the same counter that ButControlMgr::NextLevel advances, so levels left through
    // either method count towards the next background.
    if (++Modules::countTimeChangeBG == Modules::timeChangeBG) {
        Modules::countTimeChangeBG = 0;
        if (screen) screen->RandomBackground();
    }
    Modules::countTimeRebornCoin = 0;
    Modules::UpdateListCocktailNow();
    Modules::CheckNewBadge();
    Modules::CheckShowNewFruits();
    Modules::isOpenSdkPopWindow = false;
    Modules::CheckShowVideoAd();
}

void ButtonManager::WatchVideoGetCoin() {
    HOTFIX(WatchVideoGetCoin);
    // The purpose is set before the ad is requested, because showRewardVideo receives no argument
    // that tells coins from a revive.
    Modules::typeReward = kRewardCoins;
    if (AdController* ads = Ads()) ads->showRewardVideo();
}

void ButtonManager::WatchBanner() {
    HOTFIX(WatchBanner);
    PlayScreen::PlayAudioOf(Ancestor(2));
    Modules::typeReward = kRewardRevive;
    if (AdController* ads = Ads()) ads->showBannerAD();
}

void ButtonManager::WatchFeed() {
    HOTFIX(WatchFeed);
    PlayScreen::PlayAudioOf(Ancestor(2));
    Modules::typeReward = kRewardRevive;
    if (AdController* ads = Ads()) ads->showFeedAd();
}

// ---- knife shop and the older knife menu ----

void ButtonManager::KnifeSelect() {
    HOTFIX(KnifeSelect);
    // The shop is given this button's transform before the event goes out, so listeners run after
    // the selection is known there.
    if (WeaponManager* shop = WeaponManager::Instance.Get()) shop->SetWeaponTrans(&transform());
    // The leading colons are needed: inside this class the plain name KnifeSel is the member
    // object that KnifeCustomize shows.
    int n = ::KnifeSel::NumberOf(gameObject());
    bool owned = ::KnifeSel::Owned(n);
    // Ownership is tested first. For knife 4, not owned gives kNotOwned whatever is in use; owned
    // with "KnifeSel" at 4 gives kInUse, and at 2 gives kOwned.
    int state = !owned ? WeaponManager::kNotOwned
                       : (Settings::GetInt("KnifeSel", 0) == n ? WeaponManager::kInUse : WeaponManager::kOwned);
    EventMgr::Broadcast(GameEvents::KnifeSelected, state);
    ::KnifeSel::ShowInPreview(gameObject());
    // The cast gives null when there is no preview or it is not an Image, and the tint is then
    // skipped.
    if (auto* preview = dynamic_cast<engine::Image*>(::KnifeSel::Preview(gameObject())))
        preview->color = owned ? kOwnedColor : kSilhouetteColor;
    PlayScreen::PlayAudioOf(owned ? &gameObject() : Ancestor(1));
}

// The key is "KnifeSel" followed by the object's name, so an object named "4" reads "KnifeSel4".
// The bare key "KnifeSel" is a different entry that holds the number of the knife in use.
bool ButtonManager::CheckBought() {
    HOTFIX(CheckBought);
    return Settings::GetInt("KnifeSel" + gameObject().GetName(), 0) != 0;
}

// Price and name come from Modules, so both must already describe the knife on offer when this
// runs. The name has to match the knife object's name, or CheckBought will look under another key.
void ButtonManager::BuyKnife() {
    HOTFIX(BuyKnife);
    PlayScreen::PlayAudioOf(Ancestor(2));
    if (engine::SceneObject* box = Ancestor(1)) box->SetActive(false);
    Settings::SetInt("Coins", Settings::GetInt("Coins", 0) - Modules::knifeCost);
    Settings::SetInt("KnifeSel" + Modules::knifeName, 1);
    int number = 0;
    try {
        // std::stoi throws when the name does not start with a number or the number does not fit
        // an int. The purchase is already stored by then; number stays 0, and 0 is saved as the
        // knife in use.
        number = std::stoi(Modules::knifeName);
    } catch (const std::exception&) {
        Modules::LogErrorFormat("knifeName == {0}", Modules::knifeName);
    }
    Settings::SetInt("KnifeSel", number);
    RefreshCoins();
    // Comes last, once "KnifeSel" holds the new number.
    if (KnifeScript* knife = KnifeScript::FirstInScene()) knife->KnifeSpriteChange();
}

void ButtonManager::UpdateRotateKnife(engine::Ref<engine::SceneObject> element, bool shown) {
    HOTFIX(UpdateRotateKnife, element, shown);
}

void ButtonManager::KnifeCustomize() {
    HOTFIX(KnifeCustomize);
    PlayScreen::PlayAudioOf(&gameObject());
    // Lets OnUpdate answer the back key until the menu is closed.
    knifeMenAct = true;
    if (KnifeSel) KnifeSel->SetActive(true);
}

void ButtonManager::KnifeCustomizeBack() {
    HOTFIX(KnifeCustomizeBack);
    PlayScreen::PlayAudioOf(&gameObject());
    // Clearing the flag keeps a later back key from firing the closing trigger a second time.
    knifeMenAct = false;
    if (engine::SceneObject* parent = Ancestor(1))
        if (auto* animator = parent->GetComponent<engine::Animator>()) animator->SetTrigger("KnifeMenuBack");
}

// ---- panels, leaderboard, exit and the host's views ----

void ButtonManager::CloseMe() {
    HOTFIX(CloseMe);
    if (engine::SceneObject* parent = Ancestor(1)) parent->SetActive(false);
}

void ButtonManager::CloseObject(engine::Ref<engine::SceneObject> parent) {
    HOTFIX(CloseObject, parent);
    if (parent) parent->SetActive(false);
}

void ButtonManager::RankClick() {
    HOTFIX(RankClick);
    if (!rankManager) return;
    rankManager->SetActive(true);
    // The board is activated before it is started, and rankManager must carry a LeadBoard
    // component.
    engine::Ref(rankManager->GetComponent<LeadBoard>())->CallStart();
}

void ButtonManager::ExitNo() {
    HOTFIX(ExitNo);
    PlayScreen::PlayAudioOf(Ancestor(3));
    // Passes 0, where the handlers that end a level pass 1.
    if (auto* target = Placed(PlayRules::Timer())) target->CallStart(0);
    if (engine::SceneObject* dialog = Ancestor(2)) dialog->SetActive(false);
}

// Only plays the parent's sound; leaving the game is done by QuitGame.
void ButtonManager::ExitYes() {
    HOTFIX(ExitYes);
    PlayScreen::PlayAudioOf(Ancestor(1));
}

void ButtonManager::QuitGame() {
    HOTFIX(QuitGame);
    engine::Scene::Current().Quit();
}

void ButtonManager::OpenMyRedAndRankingPanel() {
    HOTFIX(OpenMyRedAndRankingPanel);
    if (Fruit::GameManager* screen = Screen(gm)) {
        screen->OpenRedPackagePanel();
        // Pausing here has its counterpart in CloseMyRedAndRankingPanel, which calls
        // RecoverTimeAndKnife. A new way of closing the panel must do the same, or the pause would
        // outlast it.
        screen->PauseTimeAndKnife();
    }
}

void ButtonManager::AuthorView() {
    HOTFIX(AuthorView);
    if (Fruit::GameManager* screen = Screen(gm)) {
        screen->OpenAuthorView();
        screen->PauseTimeAndKnife();
    }
}

void ButtonManager::CloseMyRedAndRankingPanel() {
    HOTFIX(CloseMyRedAndRankingPanel);
    if (Fruit::GameManager* screen = Screen(gm)) {
        screen->CloseRedPackagePanel();
        screen->RecoverTimeAndKnife();
    }
}

// Hides its own parent directly instead of asking the play screen to close it, then lifts the
// pause.
void ButtonManager::CloseLuckRedPackagePanel() {
    HOTFIX(CloseLuckRedPackagePanel);
    if (engine::SceneObject* parent = Ancestor(1)) parent->SetActive(false);
    if (Fruit::GameManager* screen = Screen(gm)) screen->RecoverTimeAndKnife();
}

void ButtonManager::GetLuckCashPreview() {
    HOTFIX(GetLuckCashPreview);
    if (engine::SceneObject* parent = Ancestor(1)) parent->SetActive(false);
    // The pause is lifted before the video is requested, so it does not depend on how the ad ends.
    if (Fruit::GameManager* screen = Screen(gm)) screen->RecoverTimeAndKnife();
    if (AdController* ads = Ads()) ads->showRewardVideo();
}

void ButtonManager::GetCashClick() {
    HOTFIX(GetCashClick);
    if (Fruit::GameManager* screen = Screen(gm)) screen->ClickGetCashBtn();
}

void ButtonManager::PostRandomCashBonus() {
    HOTFIX(PostRandomCashBonus);
    if (Fruit::GameManager* screen = Screen(gm)) screen->ResetRedPackage();
}

void ButtonManager::ShareFacebook() {
    HOTFIX(ShareFacebook);
    Modules::ClickShareFB();
}

// ---- without an effect of their own ----

void ButtonManager::CoinClick() {
    HOTFIX(CoinClick);
}
void ButtonManager::Entrance() {
    HOTFIX(Entrance);
}
void ButtonManager::ClickGuestTheIdiom() {
    HOTFIX(ClickGuestTheIdiom);
}
void ButtonManager::ClickScratchCard() {
    HOTFIX(ClickScratchCard);
}
void ButtonManager::ClickPrizeWheel() {
    HOTFIX(ClickPrizeWheel);
}
void ButtonManager::ClickDeposit() {
    HOTFIX(ClickDeposit);
}
void ButtonManager::ClickPause() {
    HOTFIX(ClickPause);
}
void ButtonManager::ClickRedPackageBtn() {
    HOTFIX(ClickRedPackageBtn);
}
void ButtonManager::CallJavaAuthor() {
    HOTFIX(CallJavaAuthor);
}
void ButtonManager::DailyRedPackageTip() {
    HOTFIX(DailyRedPackageTip);
}

DEFINE_DESCRIPTION(ButtonManager)
