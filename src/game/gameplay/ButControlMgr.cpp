/*
 * Moves the shared play state between waiting and a running level. NextLevel puts cup, knives,
 * animator and counters back to their waiting values, and EnterGame then starts the knives that
 * are waiting; GoGame runs both, while GoHomeClick stops after the reset. NoThanks is the way out
 * of a lost run and also takes the level's provisional gains off the score and the bar.
 * DealVictory and DealShowPanel change nothing in the level itself: they read the stored level and
 * decide whether an interstitial or a first-time panel is due. Much of the state lives in Settings
 * keys and static Modules fields that ButtonManager uses too, so a change here has to fit the
 * handlers there.
 */
#include "game/gameplay/ButControlMgr.h"

#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Settings.h"
#include "engine/time/Timers.h"
#include "engine/time/Tweens.h"
#include "engine/widgets/Image.h"
#include "game/core/GameApplication.h"
#include "game/core/Placed.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/KnifeManager.h"
#include "game/gameplay/KnifeScript.h"
#include "game/gameplay/MixerScript.h"
#include "game/gameplay/PlayRules.h"
#include "game/gameplay/PlayScreen.h"
#include "game/rewards/PopManager.h"
#include "game/rewards/WorldHeroMgr.h"
#include "game/ui/PanelManager.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/GetJavaManager.h"

namespace {

using engine::Settings;

// The stored level counter; a player with no stored value counts as level 0.
int Level() {
    return Settings::GetInt("LevCount", 0);
}

DataManager* GameData() {
    return DataManager::Instance.Get();
}

PopManager* Bar() {
    return PopManager::Instance.Get();
}

// The first-time pop-ups: which levels open which panel.
constexpr int kTxGuideLevel = 2;
constexpr int kSubscribeLevel = 3;
constexpr int kSignInLevel = 6;
constexpr int kRankingLevel = 11;
// The tutorial's state in "Guide": 2 while its end panels are up, 3 once it is over.
constexpr int kGuideEnding = 2;
constexpr int kGuideOver = 3;
// Children of the home buttons shown or hidden by the pop-ups.
constexpr int kSubscribeHintChild = 0;
constexpr int kLockedChild = 2;
constexpr int kRankingDotChild = 3;

// The play-screen controller, taken again when it was not there at start.
Fruit::GameManager* Screen(engine::Ref<Fruit::GameManager>& gm) {
    // The result can still be null after this second try, so callers test it before use.
    if (!gm) gm = PlayRules::Gm();
    return gm.Get();
}

}  // namespace

// Sets the same values as the member defaults; DealInterAdData writes them once more before each
// decision about an interstitial.
ButControlMgr::ButControlMgr() {
    firstInterAdLevel = kFirstInterAdLevel;
    interPerLevel = kInterPerLevel;
    durTime = kInterAdDelay;
    HOTFIX_CTOR();
}

void ButControlMgr::OnStart() {
    HOTFIX(OnStart);
    // A placed PanelManager must already hold its game-manager and mixer objects, because both are
    // followed here without a test. With no PanelManager the fields stay empty, and gm is looked
    // up later by Screen.
    if (PanelManager* panels = Placed(PanelManager::Instance)) {
        gm = panels->_gameManagerObj->GetComponent<Fruit::GameManager>();
        mixerScript = panels->_mixerObj->GetComponentInChildren<MixerScript>(true);
        _kinfeMissObj = panels->_knifeMissedObj;
        _levelComp = panels->_levelCompObj;
    }
    if (engine::Camera* camera = engine::Camera::main())
        _audioSources = camera->gameObject().GetComponent<engine::AudioSource>();
}

void ButControlMgr::PlayCameraAudio() {
    HOTFIX(PlayCameraAudio);
    if (_audioSources) _audioSources->Play();
}

void ButControlMgr::GoGame() {
    HOTFIX(GoGame);
    // The reset has to come before EnterGame: it calls SetKnifePlayable(0), and EnterGame passes
    // over knives whose Playable is not 0.
    NextLevel();
    EnterGame();
    DealVictory();
    if (Modules::isHbVersion) DealShowPanel();
}

void ButControlMgr::GoHomeClick() {
    HOTFIX(GoHomeClick);
    if (Fruit::GameManager* screen = Screen(gm); screen && screen->_tapToPlayObj)
        if (auto* hint = screen->_tapToPlayObj->GetComponent<engine::Image>()) hint->SetEnabled(true);
    // The method is named by text, so renaming ControlSreenAni means changing this string and the
    // description list in the header as well.
    engine::Timers::Invoke(this, "ControlSreenAni", kScreenAniDelay);
    if (Modules::isHbVersion) DealShowPanel();
    NextLevel();
    DealVictory();
}

void ButControlMgr::NextLevel() {
    HOTFIX(NextLevel);
    Fruit::GameManager* screen = Screen(gm);
    if (GameData()) GameData()->DealWithHbXiShu();
    if (WorldHeroMgr::_limitStartTime == 0 && WorldHeroMgr::_statusActivity == 1 && Bar()) Bar()->UseCoinAni();
    PlayScreen::HideDrink();
    PlayCameraAudio();
    if (Bar()) Bar()->SetValueLevel(0);
    // Clears the level's random amount without taking it off ScoreCount, so the player keeps it;
    // NoThanks subtracts it first.
    if (GameData()) GameData()->SetItemRandm(0);
    PlayCameraAudio();
    // Under the daily limit the level-complete panel may never have been placed.
    _levelComp = screen ? screen->LevComp : nullptr;
    if (_levelComp) _levelComp->SetActive(false);
    // mixerScript is kept as a plain component, so it is cast to MixerScript at each use, and the
    // step is skipped when there is no cup.
    if (MixerScript* cup = Placed(mixerScript.As<MixerScript>())) cup->DesFruitCon();
    PlayScreen::SetKnifePlayable(0);
    HideOtherKinfe();
    Modules::_isGame = false;
    PlayScreen::SetAnimatorInt("Playable", 0);
    if (GameData()) GameData()->ShowStartAni(true);
    if (auto* target = Placed(KnifeManager::Instance)) target->SetThreeKnifeButton(true);
    if (screen) screen->SliderLoad();
    PlayScreen::ResetLife();
    // Counts levels up to the next background change. With timeChangeBG at 3, two calls leave the
    // counter at 1 and 2, and the third resets it to 0 and picks a background. The test is for
    // equality, so the counter must stay below the limit between calls.
    if (++Modules::countTimeChangeBG == Modules::timeChangeBG) {
        Modules::countTimeChangeBG = 0;
        if (screen) screen->RandomBackground();
    }
    // ButtonManager::ContinueBuyCoin derives its price from this count, so the first coin revive
    // of the new level costs the base price again.
    Modules::countTimeRebornCoin = 0;
    Modules::UpdateListCocktailNow();
    Modules::CheckNewBadge();
    Modules::CheckShowNewFruits();
    Modules::isOpenSdkPopWindow = false;
    Modules::CheckShowVideoAd();
}

void ButControlMgr::EnterGame() {
    HOTFIX(EnterGame);
    Fruit::GameManager* screen = Screen(gm);
    KnifeManager* knives = Placed(KnifeManager::Instance);
    for (engine::Transform* child : knives ? knives->transform().Children() : std::vector<engine::Transform*>()) {
        auto* knife = child->gameObject().GetComponent<KnifeScript>();
        // Inactive knives and knives already in play are left alone, so calling EnterGame again
        // during a level does not start the same knife twice.
        if (!knife || !child->gameObject().activeInHierarchy() || knife->Playable != 0) continue;
        knife->Playable = 1;
        Modules::Log("Start game");
        if (screen) screen->OpenPanel(screen->DailyButtonTipObj);
        PlayScreen::SetAnimatorInt("Playable", 1);
        if (GameData()) GameData()->ShowStartAni(false);
        if (screen) screen->ClosePanel(screen->DailyButtonTipObj);
        if (MixerScript* cup = Placed(mixerScript.As<MixerScript>())) cup->InsFruitCon();
        Modules::_isGame = true;
    }
}

void ButControlMgr::DealVictory() {
    HOTFIX(DealVictory);
    // The callback holds a reference instead of the bare this pointer and tests it before touching
    // any field.
    engine::Ref<ButControlMgr> self = this;
    DealInterAdData([self] {
        if (!self) return;
        // The level just passed: the cup has already raised the stored level.
        int passed = Level() - 1;
        // Both conditions must pass. A stored level of 11 gives passed = 10, a multiple of 5 but
        // not above 10, so no ad; 16 gives 15 and the ad is due; 17 gives 16, which is no multiple
        // of 5.
        if (passed % self->interPerLevel != 0 || passed <= self->firstInterAdLevel) return;
        // The tween serves as a delay: it moves timeCount to 1 over durTime seconds, and only its
        // completion matters. The ad type is set before the ad is requested.
        engine::Tweens::To(self.Get(), self->timeCount, 1, self->durTime).OnComplete([] {
            if (DataManager* data = DataManager::Instance.Get()) data->_intersAd_type = "PassLevel";
            GetJavaManager::GetInstance().IntersAdShow(engine::BuildSettings::Get("ad-pass-level"));
        });
    });
}

// Restores the three pacing values to their constants and then runs act within the same call.
// Values written to those fields from outside therefore never reach act; an empty act is accepted.
void ButControlMgr::DealInterAdData(std::function<void()> act) {
    HOTFIX(DealInterAdData, act);
    interPerLevel = kInterPerLevel;
    firstInterAdLevel = kFirstInterAdLevel;
    durTime = kInterAdDelay;
    if (act) act();
}

void ButControlMgr::NoThanks() {
    HOTFIX(NoThanks);
    Fruit::GameManager* screen = Screen(gm);
    Modules::LogError("ButConTrollerMgr NOsthans");
    Modules::_isGame = false;
    PlayCameraAudio();
    PanelManager* panels = Placed(PanelManager::Instance);
    // The miss panel is looked for in three places: the panel manager, then the loader, then the
    // play screen. Just one branch runs.
    if (engine::SceneObject* missed = panels ? panels->_knifeMissedObj.Get() : nullptr) {
        _kinfeMissObj = missed;
        missed->SetActive(false);
    } else if (GameApplication* loader = Placed(GameApplication::Instance)) {
        engine::Ref<ButControlMgr> self = this;
        loader->GetPanel(PosTrans::GameCanvas, "KnifeMissed", [self](engine::Ref<engine::SceneObject> panel) {
            // Nothing after this branch relies on the callback having run. If no panel arrives,
            // all references stay as they were.
            if (!panel) return;
            GameApplication::Instance->FitToBackground(*panel);
            // The new panel is registered with every holder that refers to it, so the next
            // NoThanks finds it in the panel manager and does not load it a second time.
            PanelManager::Instance->_knifeMissedObj = panel;
            engine::Ref<Fruit::GameManager> g = PlayRules::Gm();
            g->GameOver = panel;
            g->boxFailed = panel;
            Modules::boxFailed = panel;
            panel->SetActive(false);
            if (self) self->_kinfeMissObj = panel;
        });
    } else if (screen && screen->GameOver) {
        // Without the start-up there is no loader: the play screen's own miss panel is hidden.
        _kinfeMissObj = screen->GameOver;
        screen->GameOver->SetActive(false);
    }
    PlayScreen::SetAnimatorInt("Playable", 0);
    // A missing key reads as 0, which takes the normal path and stops the revive countdown. At 2
    // the tutorial is marked as over instead, and the countdown is not touched.
    if (Settings::GetInt("Guide", 0) == kGuideEnding)
        Settings::SetInt("Guide", kGuideOver);
    else if (screen)
        screen->StopResurgenceCor();
    if (PopManager* bar = Bar()) {
        // The level's unbanked red-packet progress leaves the bar again.
        float v = bar->_hbSlider ? bar->_hbSlider->value : 0.0f;
        // The bar's value is a fraction while SetSlider is given hundredths: a value of 0.75 with
        // Value_level 0.25 passes 50. Value_level must be read here before the next line sets it
        // to 0.
        bar->SetSlider((v - bar->Value_level) * 100.0f);
        bar->SetValueLevel(0);
    }
    if (GameData()) GameData()->ShowStartAni(true);
    if (!Modules::isAuthor && screen) screen->OpenPanel(screen->DailyButtonTipObj);
    if (auto* target = Placed(KnifeManager::Instance)) target->SetThreeKnifeButton(true);
    PlayCameraAudio();
    PlayScreen::HideDrink();
    if (screen) {
        screen->SliderLoad();
        // ItemRandom has to be subtracted before SetItemRandm(0) further down, or the lost level's
        // amount would stay in the score. Without a DataManager nothing is taken off.
        screen->ScoreCount -= GameData() ? GameData()->ItemRandom : 0;
        screen->ScoreSet();
    }
    if (GameData()) GameData()->SetItemRandm(0);
    if (MixerScript* cup = Placed(mixerScript.As<MixerScript>())) cup->DesFruitCon();
    PlayScreen::SetKnifePlayable(0);
    PlayScreen::ShowKnifeSprite(true);
    PlayScreen::ResetLife();
}

void ButControlMgr::KnifeMissNoThanks() {
    HOTFIX(KnifeMissNoThanks);
    NoThanks();
    if (Modules::isHbVersion) DealShowPanel();
}

void ButControlMgr::HideOtherKinfe() {
    HOTFIX(HideOtherKinfe);
    Modules::LogErrorFormat("HideOtherKinfe == {0}", Modules::isThreeKnife);
    // Also called from ButtonManager::NextLevel. The flag makes a repeated call harmless: after
    // the first one it only logs.
    if (!Modules::isThreeKnife) return;
    KnifeManager* knives = Placed(KnifeManager::Instance);
    if (knives)
        for (const auto& knife : knives->knifeList)
            if (knife) knife->Playable = 0;
    // The flag is cleared even when no KnifeManager is placed.
    Modules::isThreeKnife = false;
    if (knives) knives->ControlTwoKnife(false);
}

void ButControlMgr::DealShowPanel() {
    HOTFIX(DealShowPanel);
    Fruit::GameManager* screen = Screen(gm);
    int level = Level();
    // Within this method isGoHome means that no earlier pop-up has claimed this pass. It is false
    // again on every way out.
    isGoHome = true;
    Modules::LogErrorFormat("Varno ++++======= {0}", level);
    DataManager* data = GameData();
    if (level == kTxGuideLevel) {
        // The key is only read here, so every call at level 2 shows the guide until something else
        // stores it.
        if (screen && !Settings::HasKey("TxGuide")) {
            // Without the start-up's panel manager the guide is simply shown.
            if (PanelManager* panels = Placed(PanelManager::Instance))
                panels->PanelShow(screen->TxGuideObj, true);
            else if (screen->TxGuideObj)
                screen->TxGuideObj->SetActive(true);
        }
        isGoHome = false;
        return;
    }
    // The lower bound lets a pop-up that was not shown at its own level catch up later. At level 7
    // with "first" at 1 and no keys stored, this block opens the subscribe panel and clears
    // isGoHome, so sign-in waits for the next call.
    if (level >= kSubscribeLevel && !Settings::HasKey("ShowSubscribeFirst") && Settings::GetInt("first", 0) == 1) {
        if (data) data->OpenScbscribePanel();
        if (screen && screen->_btnSubscribeObj) {
            screen->_btnSubscribeObj->SetActive(true);
            PlayScreen::SetChildActive(screen->_btnSubscribeObj.Get(), kSubscribeHintChild, true);
            PlayScreen::SetChildActive(screen->_btnSubscribeObj.Get(), kLockedChild, false);
        }
        Settings::SetInt("ShowSubscribeFirst", 1);
        Settings::SetInt("first", 2);
        isGoHome = false;
    }
    // Needs a pass in which the subscribe panel did not open, and is skipped while
    // "SignInPanelIsOpen" is 1.
    if (level >= kSignInLevel && isGoHome && !Settings::HasKey("SignInFirst") &&
        Settings::GetInt("SignInPanelIsOpen", 0) != 1) {
        if (data) data->OpenSignInPanel();
        if (screen && screen->_btnSignInObj) {
            screen->_btnSignInObj->SetActive(true);
            PlayScreen::SetChildActive(screen->_btnSignInObj.Get(), kLockedChild, false);
        }
        Settings::SetInt("SignInFirst", 1);
        Settings::SetInt("first", 3);
    }
    if (level >= kRankingLevel && isGoHome && !Settings::HasKey("AciStartViewFirst") && data) {
        data->GetActInfo();
        data->RankList();
        // The key is stored inside the callback, not before it: if the callback never runs, the
        // next qualifying call tries again.
        data->ShowWorldHeroPanel([] {
            PanelManager* panels = Placed(PanelManager::Instance);
            if (panels) panels->Show(PanelManager::PanelType::WorldHeroPanel, true);
            if (engine::SceneObject* panel = panels ? panels->_worldHeroPalObj.Get() : nullptr)
                if (auto* animator = panel->GetComponent<engine::Animator>()) animator->SetInteger("InOrOut", 0);
            if (DataManager* d = DataManager::Instance.Get(); d && d->_btnSBObj) {
                d->_btnSBObj->SetActive(true);
                PlayScreen::SetChildActive(d->_btnSBObj.Get(), kRankingDotChild, false);
            }
            Settings::SetInt("AciStartViewFirst", 1);
        });
    }
    isGoHome = false;
}

void ButControlMgr::ControlSreenAni() {
    HOTFIX(ControlSreenAni);
    if (Fruit::GameManager* screen = Screen(gm)) screen->DealScreenStartAni(false);
}

// Hands act on to the DataManager; when there is none, act is not called at all.
void ButControlMgr::ShowWorldHeroPanel(std::function<void()> act) {
    HOTFIX(ShowWorldHeroPanel, act);
    if (DataManager* data = GameData()) data->ShowWorldHeroPanel(std::move(act));
}

void ButControlMgr::OnApplicationQuit() {
    HOTFIX(OnApplicationQuit);
    Modules::Log("关闭游戏");
}

DEFINE_DESCRIPTION(ButControlMgr)
