/*
 * Drives the play screen from start-up through level changes, pauses, revives and calls from the
 * host. OnCreate picks the background and hands the gameplay lists to Modules, which is the shared
 * state that other code reads. Cuts raise SliderValue and OnUpdate eases the visible bar towards
 * it, while the score text changes only when ScoreSet is called. NextLevel and GoToGame both
 * restart the cup, knife, lives and timer, and PauseTimeAndKnife and RecoverTimeAndKnife bracket
 * an interruption. Countdowns and picture downloads run as routines, which check their references
 * again after each wait.
 */
#include "game/gameplay/GameManager.h"

#include <nlohmann/json.hpp>
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/AssetCatalog.h"
#include "engine/graphics/Texture.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Scene.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Settings.h"
#include "game/core/Placed.h"

#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "engine/widgets/Canvas.h"
#include "engine/window/Input.h"
#include "game/core/GameApplication.h"
#include "game/core/Util.h"
#include "game/gameplay/Background.h"
#include "game/gameplay/ButControlMgr.h"
#include "game/gameplay/FruitData.h"
#include "game/gameplay/KnifeManager.h"
#include "game/gameplay/LifeController.h"
#include "game/gameplay/MixerScript.h"
#include "game/gameplay/PlayRules.h"
#include "game/gameplay/PlayScreen.h"
#include "game/gameplay/TimerController.h"
#include "game/ui/PanelManager.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/GetJavaManager.h"

namespace Fruit {

namespace {

using engine::Settings;

// Reads the stored level afresh on each call, so code that runs after NextLevel has written
// LevCount sees the new level. A player without a stored value is at level 0.
int Level() {
    return Settings::GetInt("LevCount", 0);
}

// The last pictures of the background sheet are Christmas ones; the first ones are for any day,
// and the one in between only comes from the start-up lists.
constexpr int kChristmasPictures = 3;
// Subtracted from the sprite count to get the highest picture number that RandomBackground may
// draw on an ordinary day.
constexpr int kOrdinaryPicturesBelowCount = 4;
// A revive with at least this share of the level timer left.
constexpr float kRecoverTimeShare = 0.2f;
constexpr float kStartAniDelay = 1;
constexpr float kSdkPopDelay = 1;

// Accepts the text only when the whole of it is a number. "12abc" is refused although out already
// holds 12 by then, so callers must look at the result before using out. Empty text and numbers
// too large for a double make stod throw, which also ends in false.
bool Parse(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

GameManager::GameManager() {
    HOTFIX_CTOR();
}

// Null when this object has no Animator. The caller needs only SetEnabled, so the plain component
// type is enough.
engine::Component* GameManager::PlayAnimator() const {
    HOTFIX(PlayAnimator);
    return gameObject().GetComponent<engine::Animator>();
}

void GameManager::OnCreate() {
    HOTFIX(OnCreate);
    // The engine's frames already run at 60 a second.
    PanelManager* panels = Placed(PanelManager::Instance);
    // A circle background found through the panel manager replaces the background reference set in
    // the editor. This has to come before the start-up picture is assigned below, or the picture
    // would go to the wrong image.
    if (engine::SceneObject* bgObj = panels ? panels->_backgroundObj.Get() : nullptr)
        if (auto* holder = bgObj->GetComponent<Background>()) background = holder->_circleBg;
    // The canvas is looked for on the first child only, so the order of this object's children
    // matters.
    if (transform().childCount() > 0)
        if (auto* canvas = transform().GetChild(0)->gameObject().GetComponent<engine::Canvas>())
            if (GameApplication* app = Placed(GameApplication::Instance)) canvas->worldCamera = app->mCamera;
    // Runs once per installation, as the stored flag is 1 afterwards. Avatars are numbered from 1:
    // with a list of 8 the draw gives 1 to 8.
    if (Settings::GetInt("first", 0) == 0) {
        Settings::SetInt("first", 1);
        Modules::indexAvatar = engine::Random::Range(1, static_cast<int>(listAvatarChoose.size()) + 1);
        Settings::SetInt("IndexAvatar", Modules::indexAvatar);
        Settings::Save();
    }
    // Without a stored value the count in Modules stays as it is, instead of being overwritten
    // with a default.
    if (Settings::HasKey("ad_count")) Modules::ad_count = Settings::GetInt("ad_count");
    Modules::LogErrorFormat("GameLevel == {0}", Level());
    const std::vector<SpriteRef>& pictures = Modules::CheckChristmas() ? listBackgroundChristmas : listBackground;
    if (!pictures.empty()) {
        // The upper bound is exclusive, so the draw is a valid position in the list. An empty list
        // leaves both the index and the picture untouched.
        indexBGNow = engine::Random::Range(0, static_cast<int>(pictures.size()));
        if (background) background->sprite = pictures[static_cast<size_t>(indexBGNow)];
    }
    DealModulesData();
    DealPanelObj();
    // The method is given as a string, so renaming ControlStartAni means changing it here too.
    engine::Timers::Invoke(this, "ControlStartAni", kStartAniDelay);
}

// Replaces any camera set in the editor with the scene's main one. NextLevel and SetCameraAspect
// test mainCamera because they may be called while it is empty.
void GameManager::OnStart() {
    HOTFIX(OnStart);
    GetJavaManager::GetInstance().BannerAdShow();
    mainCamera = engine::Camera::main();
}

void GameManager::OnUpdate() {
    HOTFIX(OnUpdate);
    if (LevelSlider) {
        // At 60 frames a second this closes about a sixth of the gap per frame (10 / 60). The
        // clamp matters for frames longer than a tenth of a second: a factor above 1 would carry
        // the bar past its target.
        float k = std::clamp(engine::Time::deltaTime() * kSliderFollow, 0.0f, 1.0f);
        float shown = LevelSlider->value;
        LevelSlider->SetValue(shown + (SliderValue - shown) * k);
    }
    // Both branches quit the scene. While the knife is playable the way leads through
    // ButHomeClick, which also stops the level timer.
    if (engine::Input::GetBackKeyDown()) {
        if (PlayScreen::KnifePlayable() == 1)
            ButHomeClick();
        else
            engine::Scene::Current().Quit();
    }
}

// ---- heads-up display and level ----

void GameManager::DealModulesData() {
    HOTFIX(DealModulesData);
    Modules::listFriuts = listFriuts;
    Modules::fruitGuideBoom = fruitGuideBoom;
    Modules::listBooms = listBooms;
    Modules::listIndexFruits = listIndexFruits;
    Modules::listIndexBooms = listIndexBooms;
    Modules::listLevelCocktail = listLevelCocktail;
    Modules::listLevelBadge = listLevelBadge;
    Modules::barCocktail = barCocktail;
    Modules::boxCocktail = boxCocktail;
    Modules::barXSpeed = barXSpeed;
    Modules::boxFailed = boxFailed;
    Modules::myBadge = myBadge;
    Modules::boxShowVideo = boxShowVideo;
    Modules::interPopupBox = interPopupBox;
    Modules::playWow = playWow;
    Modules::effectExlosion = effectExlosion;
    // These two calls follow the assignments so that they work on this object's lists and not on
    // what Modules held before.
    Modules::UpdateListCocktailNow();
    Modules::CheckNewBadge();
}

// Nothing watches ScoreCount, so code that changes it must call this for the labels to follow.
// Either label may be absent.
void GameManager::ScoreSet() {
    HOTFIX(ScoreSet);
    std::string text = std::to_string(ScoreCount);
    if (Score) Score->text = text;
    if (NewScore) NewScore->text = text;
}

void GameManager::SliderSet(int xFruits) {
    HOTFIX(SliderSet, xFruits);
    // Tests the value on display, which trails SliderValue, so cuts still count while the bar is
    // catching up.
    if (!LevelSlider || LevelSlider->value >= 1) return;
    int fruits = DataManager::pointCount - DataManager::perRoundBoomCount;
    // The tutorial's placement leaves the point count at 0: its first cut fills the slider.
    if (fruits == 0) {
        SliderValue = 1;
        return;
    }
    // The round count comes from the level table row of the stored level.
    const FruitData* row = PlayRules::LevelRow(Level());
    float rounds = row ? static_cast<float>(row->round) : 0.0f;
    // One cut is worth an equal share of the whole level. With 5 rounds, a point count of 6 and 1
    // bomb per round there are 5 fruits a round, so each cut adds 1 / 5 / 5 = 0.04 and 25 cuts
    // fill the bar.
    SliderValue += 1.0f / rounds / static_cast<float>(fruits);
}

// Takes away a share of the progress made, not of the full bar: 0.25 turns 0.8 into 0.6. Only the
// target changes, and OnUpdate then slides the bar back.
void GameManager::SliderReduct(float percent) {
    HOTFIX(SliderReduct, percent);
    SliderValue *= 1 - percent;
}

// Resets the target, so the bar glides down to 0 rather than jumping. The labels show the stored
// level, which is why NextLevel raises LevCount before calling this.
void GameManager::SliderLoad() {
    HOTFIX(SliderLoad);
    SliderValue = 0;
    std::string level = std::to_string(Level());
    if (LevelText) LevelText->text = level;
    if (LevelTextTwo) LevelTextTwo->text = level;
}

void GameManager::OnShowLevComp(std::string str) {
    HOTFIX(OnShowLevComp, str);
    if (LevComp) LevComp->SetActive(true);
}

void GameManager::RandomBackground() {
    HOTFIX(RandomBackground);
    GameApplication* loader = Placed(GameApplication::Instance);
    if (!loader) return;
    int count = loader->GetSpriteCount("BackgroundSpr");
    bool christmas = Modules::CheckChristmas();
    // With 10 sprites, Christmas draws from 7 to 9 and any other day from 1 to 6. Both ends are
    // included, because the draw below passes high + 1 as its exclusive bound.
    int low = christmas ? count - kChristmasPictures : 1;
    int high = christmas ? count - 1 : count - kOrdinaryPicturesBelowCount;
    // Drawn again while it matches the picture on display. The test high > low keeps a range with
    // a single picture from looping forever.
    int index = engine::Random::Range(low, high + 1);
    while (index == indexBGNow && high > low) index = engine::Random::Range(low, high + 1);
    // Recorded even when the sprite cannot be found, so the next draw avoids this number as well.
    indexBGNow = index;
    engine::Ref<engine::Sprite> picture = loader->GetMulSprites("BackgroundSpr.Circle" + std::to_string(index));
    if (picture && background) background->sprite = picture;
}

// Showing the animation switches off the hint's image component but leaves its object active.
// Hiding the animation does not bring the hint back; it only disables the animator.
void GameManager::DealScreenStartAni(bool isShow) {
    HOTFIX(DealScreenStartAni, isShow);
    if (isShow && _tapToPlayObj)
        if (auto* hint = _tapToPlayObj->GetComponent<engine::Image>()) hint->SetEnabled(false);
    if (engine::Component* animator = PlayAnimator()) animator->SetEnabled(isShow);
}

void GameManager::ControlStartAni() {
    HOTFIX(ControlStartAni);
    DealScreenStartAni(false);
}

// Does nothing unless the knife is playable, so a press during the start animation of a level,
// when NextLevel or GoToGame has set that state to 0, is ignored.
void GameManager::ButHomeClick() {
    HOTFIX(ButHomeClick);
    if (PlayScreen::KnifePlayable() != 1) return;
    engine::Scene::Current().Quit();
    if (auto* target = Placed(PlayRules::Timer())) target->StopProcess();
}

void GameManager::ButPolicyClick() {
    HOTFIX(ButPolicyClick);
    std::string address = engine::BuildSettings::Get("privacy-policy-url");
    if (address.empty()) {
        Modules::LogError("no privacy-policy-url in the build settings");
        return;
    }
    Util::OpenUrl(address);
}

// Stops the timer and marks the game as over, which holds play until RecoverTimeAndKnife clears
// the mark.
void GameManager::PauseTimeAndKnife() {
    HOTFIX(PauseTimeAndKnife);
    if (auto* target = Placed(PlayRules::Timer())) target->StopProcess();
    Modules::isGameOver = true;
}

// Undoes PauseTimeAndKnife and also lifts the knife's cannot-play state, which the pause itself
// does not set.
void GameManager::RecoverTimeAndKnife() {
    HOTFIX(RecoverTimeAndKnife);
    Modules::isGameOver = false;
    if (auto* target = Placed(PlayRules::Timer())) target->CallStart(kRecoverTimeShare);
    PlayScreen::SetKnifeCantPlay(false);
}

void GameManager::BtnControl() {
    HOTFIX(BtnControl);
    engine::SceneObject* countdown = PlayScreen::Child(GameOver.Get(), kGameOverCountdownChild);
    // A missing countdown child gives a null text. TimeTipControl then returns at once, so in that
    // case no automatic decline follows.
    engine::Text* text = countdown ? countdown->GetComponent<engine::Text>() : nullptr;
    _resurgenceCor = engine::StartRoutine(this, TimeTipControl(text));
}

void GameManager::ShowNoThank() {
    HOTFIX(ShowNoThank);
    PlayScreen::SetChildActive(GameOver.Get(), kGameOverDeclineChild, true);
}

// Moves on to the next level and keeps the score, whereas GoToGame clears the score and leaves the
// stored level alone. The old cup is emptied and the knife blocked before the level number
// changes.
void GameManager::NextLevel() {
    HOTFIX(NextLevel);
    PlayScreen::HideDrink();
    PlayScreen::PlayAudioOf(engine::Scene::Current().Find("Canvas"));
    if (mainCamera) PlayScreen::PlayAudioOf(&mainCamera->gameObject());
    if (auto* target = Placed(PlayRules::Cup())) target->DesFruitCon();
    PlayScreen::SetKnifePlayable(0);
    // Must precede SliderLoad: with 4 stored, 5 is written here and the labels then show 5.
    Settings::SetInt("LevCount", Level() + 1);
    PlayScreen::SetAnimatorInt("Playable", 0);
    if (DataManager::Instance) DataManager::Instance->ShowStartAni(true);
    if (!Modules::isAuthor) OpenPanel(DailyButtonTipObj);
    if (auto* target = Placed(KnifeManager::Instance)) target->SetThreeKnifeButton(true);
    SliderLoad();
    PlayScreen::ResetLife();
    // Starts with the full share of the level time, against the 0.2 used after a pause.
    if (auto* target = Placed(PlayRules::Timer())) target->CallStart(1);
    PlayScreen::ReloadMineRank();
    // Counts level changes and starts over on reaching timeChangeBG. If that is 3, the background
    // changes on every third one. The comparison is for equality, so the counter must not be
    // pushed past the limit.
    if (++Modules::countTimeChangeBG == Modules::timeChangeBG) {
        Modules::countTimeChangeBG = 0;
        RandomBackground();
    }
    Modules::countTimeRebornCoin = 0;
    Modules::UpdateListCocktailNow();
    Modules::CheckShowNewFruits();
    Modules::isOpenSdkPopWindow = false;
    Modules::CheckShowVideoAd();
    // Called by name after the delay, so the string has to match the method.
    engine::Timers::Invoke(this, "SdkPopWindow", kSdkPopDelay);
}

// Starts play again at the stored level with a score of 0. The background and its change counter
// stay as they are.
void GameManager::GoToGame(std::string str) {
    HOTFIX(GoToGame, str);
    // The analytics controller is looked up and not used.
    (void)Modules::FBController;
    if (engine::Transform* canvas = transform().Find("Canvas")) PlayScreen::PlayAudioOf(&canvas->gameObject());
    if (auto* target = Placed(PlayRules::Cup())) target->DesFruitCon();
    PlayScreen::SetKnifePlayable(0);
    SliderLoad();
    PlayScreen::ResetLife();
    if (auto* target = Placed(PlayRules::Timer())) target->CallStart(1);
    PlayScreen::SetAnimatorInt("Playable", 0);
    if (DataManager::Instance) DataManager::Instance->ShowStartAni(true);
    if (!Modules::isAuthor) OpenPanel(DailyButtonTipObj);
    if (auto* target = Placed(KnifeManager::Instance)) target->SetThreeKnifeButton(true);
    ScoreCount = 0;
    // Must follow the reset above, or the labels would keep the old score.
    ScoreSet();
}

// Refills the lives only. Freeing the knife is left to the caller, as ReceiveCashDeduct does.
// Without a LifeController on lifeControl nothing happens.
void GameManager::reBirth(std::string str) {
    HOTFIX(reBirth, str);
    if (auto* life = lifeControl ? lifeControl->GetComponent<LifeController>() : nullptr) life->ResetLife();
}

void GameManager::StopResurgenceCor() {
    HOTFIX(StopResurgenceCor);
}

// ---- entry points without an effect of their own ----

void GameManager::DealPanelObj() {
    HOTFIX(DealPanelObj);
}
void GameManager::DealSimpleObj() {
    HOTFIX(DealSimpleObj);
}
void GameManager::HomePage() {
    HOTFIX(HomePage);
}
void GameManager::ShowFirstInter() {
    HOTFIX(ShowFirstInter);
}
void GameManager::Reload() {
    HOTFIX(Reload);
}
void GameManager::OpenPanel(ObjectRef obj) {
    HOTFIX(OpenPanel, obj);
}
void GameManager::ClosePanel(ObjectRef obj) {
    HOTFIX(ClosePanel, obj);
}
void GameManager::ShowDailyButton() {
    HOTFIX(ShowDailyButton);
    OpenPanel(DailyButtonTipObj);
}
void GameManager::HideDailyButton() {
    HOTFIX(HideDailyButton);
    ClosePanel(DailyButtonTipObj);
}
void GameManager::SdkPopWindow() {
    HOTFIX(SdkPopWindow);
}
void GameManager::ClickGetCashBtn() {
    HOTFIX(ClickGetCashBtn);
}
void GameManager::OpenRedPackagePanel() {
    HOTFIX(OpenRedPackagePanel);
}
void GameManager::CloseRedPackagePanel() {
    HOTFIX(CloseRedPackagePanel);
}
void GameManager::OpenAuthorView() {
    HOTFIX(OpenAuthorView);
}
void GameManager::ResetRedPackage() {
    HOTFIX(ResetRedPackage);
}

// ---- called by the host activity ----

void GameManager::ReceiveCashDeduct(std::string str) {
    HOTFIX(ReceiveCashDeduct, str);
    Modules::RebornMe();
    PlayScreen::SetKnifeCantPlay(false);
    reBirth(str);
}

void GameManager::IsShowGetRedNow(std::string str) {
    HOTFIX(IsShowGetRedNow, str);
    // Text other than "1" or "0" leaves the flag as it was.
    if (str == "1") Modules::isShowGetRedPackage = true;
    if (str == "0") Modules::isShowGetRedPackage = false;
}

void GameManager::ReceiveAuthorization(std::string str) {
    HOTFIX(ReceiveAuthorization, str);
    // Only "close" resumes play. Once isAuthor is set, NextLevel and GoToGame no longer ask for
    // the daily tip panel.
    if (str != "close") return;
    Modules::isAuthor = true;
    RecoverTimeAndKnife();
}

void GameManager::OpenLuckRedPackagePanel(std::string str) {
    HOTFIX(OpenLuckRedPackagePanel, str);
    GetJavaManager::GetInstance().jo().Call("PostLuckCashPreview", {engine::reflect::Value(Level())});
}

void GameManager::ShowLuckRedPackagePanel(std::string str) {
    HOTFIX(ShowLuckRedPackagePanel, str);
    // Within this class the matching resume comes from ReceiveAuthorization.
    PauseTimeAndKnife();
}

void GameManager::FreshRedPackageShow(std::string str) {
    HOTFIX(FreshRedPackageShow, str);
    double amount = 0;
    // Text that is not a number leaves the button in its present state.
    if (!Parse(str, amount) || !BuyCoins) return;
    // "0.99" disables the button and "1" enables it.
    BuyCoins->interactable = amount >= 1;
}

void GameManager::ShowRedPackageBtn(std::string str) {
    HOTFIX(ShowRedPackageBtn, str);
    if (ContinueByRedBtn) ContinueByRedBtn->interactable = true;
}

void GameManager::DisableRedPackageBtn(std::string str) {
    HOTFIX(DisableRedPackageBtn, str);
    if (ContinueByRedBtn) ContinueByRedBtn->interactable = false;
}

void GameManager::SetCameraAspect(std::string str) {
    HOTFIX(SetCameraAspect, str);
    double aspect = 0;
    // A call that arrives before a camera is set has no effect and is not repeated later.
    if (!Parse(str, aspect) || !mainCamera) return;
    // The camera keeps its height; the aspect ratio decides how wide its view is.
    mainCamera->SetAspect(static_cast<float>(aspect));
}

void GameManager::ControlPrizeWheelBtn(std::string str) {
    HOTFIX(ControlPrizeWheelBtn, str);
    // The text is the address of the picture. The image object is activated by LoadImg once the
    // download and decoding have succeeded.
    engine::StartRoutine(this, LoadImg(str, prizeWheelImg));
}

void GameManager::ControlGuessTheIdiomBtn(std::string str) {
    HOTFIX(ControlGuessTheIdiomBtn, str);
    engine::StartRoutine(this, LoadImg(str, guessTheIdiomImg));
}

void GameManager::ControlScratchCardBtn(std::string str) {
    HOTFIX(ControlScratchCardBtn, str);
    engine::StartRoutine(this, LoadImg(str, scratchCardImg));
}

void GameManager::GetRankListJson(std::string str) {
    HOTFIX(GetRankListJson, str);
    // The host's ranking rows are read and not used.
    (void)Util::GetJsonArray(str);
}

void GameManager::ControlBtnRewardShow(std::string str) {
    HOTFIX(ControlBtnRewardShow, str);
    (void)(str == "1");
}

void GameManager::ControlWebSiteBtnShow(std::string str) {
    HOTFIX(ControlWebSiteBtnShow, str);
    (void)(str == "1" || str == "2" || str == "3");
}

void GameManager::OpenRedPackageView(std::string str) {
    HOTFIX(OpenRedPackageView, str);
}

void GameManager::CloseRedPackageView(std::string str) {
    HOTFIX(CloseRedPackageView, str);
}

void GameManager::ShowAuthorNew(std::string str) {
    HOTFIX(ShowAuthorNew, str);
}

// ---- routines ----

engine::Routine GameManager::TimeTipControl(engine::Ref<engine::Text> text) {
    HOTFIX_ROUTINE(TimeTipControl, text);
    if (!text) co_return;
    Modules::LogErrorFormat("text.text == {0}", text->text);
    text->gameObject().SetActive(true);
    // Shows 10 down to 1, one number a second. The text is tested on each pass because it may go
    // away during a wait, and the routine then ends without declining the revive.
    for (int left = kReviveSeconds; left >= 1; --left) {
        if (!text) co_return;
        text->text = std::to_string(left);
        auto second = engine::WaitSeconds(1);
        co_await second;
    }
    if (text) text->gameObject().SetActive(false);
    // Time is up, so the revive is declined on the player's behalf. This still happens if the text
    // vanished during the last second.
    if (ButControlMgr* flow = ButControlMgr::Instance.Get()) {
        flow->NoThanks();
        flow->HideOtherKinfe();
    }
}

engine::Routine GameManager::TimeTipControl2(engine::Ref<engine::Text> text) {
    HOTFIX_ROUTINE(TimeTipControl2, text);
    if (!text) co_return;
    text->gameObject().SetActive(true);
    // Stops at 2, so it shows 5, 4, 3 and 2 and lasts four seconds.
    for (int left = kShortCountdownSeconds; left >= 2; --left) {
        if (!text) co_return;
        text->text = std::to_string(left);
        auto second = engine::WaitSeconds(1);
        co_await second;
    }
    if (text) text->gameObject().SetActive(false);
}

engine::Routine GameManager::CloseGetCashBtn() {
    HOTFIX_ROUTINE(CloseGetCashBtn);
    auto second = engine::WaitSeconds(1);
    co_await second;
}

// Both arguments are taken by value because the routine goes on after its caller has returned.
engine::Routine GameManager::LoadImg(std::string url, engine::Ref<engine::Image> img) {
    HOTFIX_ROUTINE(LoadImg, url, img);
    auto request = engine::WebRequest::Get(url);
    auto reply = request->SendAndWait();
    co_await reply;
    // Integer division accepts the statuses 200 to 299; 304 gives 3 and is dropped. The image is
    // tested only now, as it may have gone during the download.
    if (!request->error().empty() || request->responseCode() / 100 != 2 || !img) co_return;
    std::unique_ptr<engine::Texture> decoded =
        engine::Texture::Decode(request->bytes().data(), request->bytes().size());
    if (!decoded) co_return;
    // The catalog takes over the texture. The sprite made below refers to it, and a texture still
    // owned by the local pointer would be destroyed when the routine ends.
    engine::Texture& texture = engine::AssetCatalog::Adopt(std::move(decoded));
    engine::Rect whole{0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())};
    img->sprite = &engine::Sprite::Create(texture, whole, {0.5f, 0.5f});
    // Comes after the sprite is set, since the native size is that of the new picture.
    img->SetNativeSize();
    // Reached only on success, so a failed download leaves the object's visibility unchanged.
    img->gameObject().SetActive(true);
}

}  // namespace Fruit

// Stands outside the namespace and therefore names the class in full, like the member list in the
// header.
DEFINE_DESCRIPTION(Fruit::GameManager)
