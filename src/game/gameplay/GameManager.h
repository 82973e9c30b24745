/*
 * Gathers the play screen's state and entry points in one component that is wired up in the editor
 * and reached by name from outside. Its references may be left empty, and the methods that use
 * them generally test them first. ScoreCount and SliderValue are the values to change; the labels
 * and the bar only display them, the labels through ScoreSet and the bar through OnUpdate. The
 * gameplay lists are handed to Modules in OnCreate, so they must be filled before then.
 */
#pragma once
// The play-screen controller: the score and level texts, the level slider, the background picture,
// the editor-set gameplay lists that it copies into the global state, the references that the other
// gameplay and reward classes read from it, the revive countdowns and the methods that the host
// activity calls by name on this object.
#include <string>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/script/Hotfix.h"
#include "engine/time/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "game/core/Modules.h"

namespace Fruit {

// Members are public because other classes read the references directly and the description at the
// end of the file lists them by name.
class GameManager : public engine::Component {
    PATCHABLE(GameManager, engine::Component)
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using SpriteRef = engine::Ref<engine::Sprite>;

    // The level slider follows its target at this many times the frame time.
    static constexpr float kSliderFollow = 10;
    // Seconds of the revive countdown, and of the unused short one.
    static constexpr int kReviveSeconds = 10;
    // TimeTipControl2 stops at 2, so its wait is one second shorter than this number.
    static constexpr int kShortCountdownSeconds = 5;
    // Children of the miss panel that the countdowns use.
    static constexpr int kGameOverDeclineChild = 3;
    // Both numbers are positions among the children of GameOver, so reordering that panel means
    // changing them too.
    static constexpr int kGameOverCountdownChild = 8;

    GameManager();

    // Points of the current run. They carry over from level to level and return to 0 in GoToGame.
    int ScoreCount = 0;
    engine::Ref<engine::Text> Score;
    engine::Ref<engine::Text> NewScore;
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::Text> LevelTextTwo;
    // Its value lags behind SliderValue by design. Methods that change progress should write
    // SliderValue, as OnUpdate overwrites the shown value every frame.
    engine::Ref<engine::Slider> LevelSlider;
    std::vector<ObjectRef> FruitStorageRotate;
    std::vector<ObjectRef> FruitStorageToss;
    ObjectRef LevComp;
    // The panel shown on a miss. BtnControl and ShowNoThank pick its children by position.
    ObjectRef GameOver;
    ObjectRef ExitMen;
    ObjectRef QuitGame;
    // Target of the level slider, where 1 means a full bar.
    float SliderValue = 0;
    ObjectRef activeFruitCont;
    // Passed to Modules together with the bomb, cocktail and badge lists and the box references by
    // DealModulesData. A change made here afterwards needs another call to it.
    std::vector<ObjectRef> listFriuts;
    ObjectRef fruitGuideBoom;
    std::vector<IndexLevelFruits> listIndexFruits;
    std::vector<ObjectRef> listBooms;
    std::vector<IndexLevelFruits> listIndexBooms;
    std::vector<LevelCocktail> listLevelCocktail;
    std::vector<LevelBadge> listLevelBadge;
    ObjectRef barCocktail;
    ObjectRef barTimer;
    ObjectRef boxCocktail;
    ObjectRef barXSpeed;
    ObjectRef myBadge;
    ObjectRef boxShowVideo;
    ObjectRef playWow;
    ObjectRef effectExlosion;
    ObjectRef boxShopCoin;
    ObjectRef audioNewWeapon;
    // Has to carry the LifeController component that reBirth looks for.
    ObjectRef lifeControl;
    ObjectRef boxFailed;
    ObjectRef interPopupBox;
    ObjectRef mineRankBar;
    // Replaced in OnCreate when the panel manager supplies a circle background; otherwise the
    // editor's choice stays.
    engine::Ref<engine::Image> background;
    // Used for the start-up picture only. Later pictures are loaded by RandomBackground from the
    // background sheet.
    std::vector<SpriteRef> listBackground;
    std::vector<SpriteRef> listBackgroundChristmas;
    // The number last drawn, kept so that RandomBackground can avoid showing the same picture
    // twice in a row.
    int indexBGNow = 0;
    SpriteRef avatarBrowse;
    // This class uses only its length, as the range for the first avatar number.
    std::vector<SpriteRef> listAvatarChoose;
    SpriteRef bgTop1;
    SpriteRef bgTop2;
    SpriteRef bgTop3;
    SpriteRef bgTop4;
    SpriteRef bgOther;
    ObjectRef containAvatar;
    // Filled in OnStart.
    engine::Ref<engine::Camera> mainCamera;
    ObjectRef _btnSubscribeObj;
    ObjectRef _btnGroupObj;
    // Needs an Image component for DealScreenStartAni to hide the hint.
    ObjectRef _tapToPlayObj;
    ObjectRef _btnSignInObj;
    ObjectRef _txBgObj;
    engine::Ref<engine::Transform> _offLineHbEndTrans;
    ObjectRef TxGuideObj;
    engine::Ref<engine::Image> guessTheIdiomImg;
    engine::Ref<engine::Image> scratchCardImg;
    engine::Ref<engine::Image> prizeWheelImg;
    // FreshRedPackageShow enables it from an amount of 1 upwards.
    engine::Ref<engine::Button> BuyCoins;
    engine::Ref<engine::Button> ContinueByRedBtn;
    ObjectRef DailyButtonTipObj;
    // The id of the countdown routine last started by BtnControl.
    engine::RoutineId _resurgenceCor = 0;

    void OnUpdate() override;

    // ---- heads-up display and level ----
    void DealModulesData();
    void ScoreSet();
    // Call once per cut fruit. Bombs are already left out of the share that a cut is worth.
    void SliderSet(int xFruits);
    // Expects a fraction from 0 to 1, so a quarter is 0.25 and not 25.
    void SliderReduct(float percent);
    void SliderLoad();
    void OnShowLevComp(std::string str);
    void RandomBackground();
    void DealScreenStartAni(bool isShow);
    void ControlStartAni();
    void ButHomeClick();
    void ButPolicyClick();
    void PauseTimeAndKnife();
    // Restarts the timer with a fifth of the level time as the share.
    void RecoverTimeAndKnife();
    void BtnControl();
    void ShowNoThank();
    // Writes the raised level to the settings, so calling it twice skips a level.
    void NextLevel();
    void GoToGame(std::string str);
    void reBirth(std::string str);
    void StopResurgenceCor();

    // ---- without an effect of their own: entry points for patches and bindings ----
    void DealPanelObj();
    void DealSimpleObj();
    void HomePage();
    void ShowFirstInter();
    void Reload();
    void OpenPanel(ObjectRef obj);
    void ClosePanel(ObjectRef obj);
    void ShowDailyButton();
    void HideDailyButton();
    void SdkPopWindow();
    void ClickGetCashBtn();
    void OpenRedPackagePanel();
    void CloseRedPackagePanel();
    void OpenAuthorView();
    void ResetRedPackage();

    // ---- called by the host activity by name ----
    void ReceiveCashDeduct(std::string str);
    // Understands "1" and "0".
    void IsShowGetRedNow(std::string str);
    void ReceiveAuthorization(std::string str);
    void OpenLuckRedPackagePanel(std::string str);
    void ShowLuckRedPackagePanel(std::string str);
    // Expects a decimal number as text, without a unit or any other trailing characters.
    void FreshRedPackageShow(std::string str);
    void ShowRedPackageBtn(std::string str);
    void DisableRedPackageBtn(std::string str);
    // Expects width divided by height as a decimal number: "0.5" makes the view half as wide as it
    // is high.
    void SetCameraAspect(std::string str);
    // This and the next two take a picture address and differ only in the image they fill.
    void ControlPrizeWheelBtn(std::string str);
    void ControlGuessTheIdiomBtn(std::string str);
    void ControlScratchCardBtn(std::string str);
    void GetRankListJson(std::string str);
    void ControlBtnRewardShow(std::string str);
    void ControlWebSiteBtnShow(std::string str);
    void OpenRedPackageView(std::string str);
    void CloseRedPackageView(std::string str);
    void ShowAuthorNew(std::string str);

    // ---- routines ----
    engine::Routine TimeTipControl(engine::Ref<engine::Text> text);
    // Unlike TimeTipControl it only hides its text at the end and does not decline the revive.
    engine::Routine TimeTipControl2(engine::Ref<engine::Text> text);
    engine::Routine CloseGetCashBtn();
    // Gives up quietly on a failed request, an undecodable picture or a vanished image, and the
    // old sprite then stays.
    engine::Routine LoadImg(std::string url, engine::Ref<engine::Image> img);

protected:
    // Sets up the background, the shared lists and the timed end of the start animation. The
    // camera and the banner wait for OnStart.
    void OnCreate() override;
    void OnStart() override;

private:
    // The play-screen object's animation state machine.
    engine::Component* PlayAnimator() const;
};

}  // namespace Fruit

// Lists members by name, so a rename must be repeated here. ControlStartAni and SdkPopWindow,
// which timers call through strings, are among them, as are the host's entry points.
DESCRIBE_SHARED(Fruit::GameManager, ScoreCount, Score, NewScore, LevelText, LevelTextTwo, LevelSlider,
                FruitStorageRotate, FruitStorageToss, LevComp, GameOver, ExitMen, QuitGame, SliderValue,
                activeFruitCont, listFriuts, fruitGuideBoom, listIndexFruits, listBooms, listIndexBooms,
                listLevelCocktail, listLevelBadge, barCocktail, barTimer, boxCocktail, barXSpeed, myBadge, boxShowVideo,
                playWow, effectExlosion, boxShopCoin, audioNewWeapon, lifeControl, boxFailed, interPopupBox,
                mineRankBar, background, listBackground, listBackgroundChristmas, indexBGNow, avatarBrowse,
                listAvatarChoose, bgTop1, bgTop2, bgTop3, bgTop4, bgOther, containAvatar, mainCamera, _btnSubscribeObj,
                _btnGroupObj, _tapToPlayObj, _btnSignInObj, _txBgObj, _offLineHbEndTrans, TxGuideObj, guessTheIdiomImg,
                scratchCardImg, prizeWheelImg, BuyCoins, ContinueByRedBtn, DailyButtonTipObj, _resurgenceCor, OnUpdate,
                DealModulesData, ScoreSet, SliderSet, SliderReduct, SliderLoad, OnShowLevComp, RandomBackground,
                DealScreenStartAni, ControlStartAni, ButHomeClick, ButPolicyClick, PauseTimeAndKnife,
                RecoverTimeAndKnife, BtnControl, ShowNoThank, NextLevel, GoToGame, reBirth, StopResurgenceCor,
                DealPanelObj, DealSimpleObj, HomePage, ShowFirstInter, Reload, OpenPanel, ClosePanel, ShowDailyButton,
                HideDailyButton, SdkPopWindow, ClickGetCashBtn, OpenRedPackagePanel, CloseRedPackagePanel,
                OpenAuthorView, ResetRedPackage, ReceiveCashDeduct, IsShowGetRedNow, ReceiveAuthorization,
                OpenLuckRedPackagePanel, ShowLuckRedPackagePanel, FreshRedPackageShow, ShowRedPackageBtn,
                DisableRedPackageBtn, SetCameraAspect, ControlPrizeWheelBtn, ControlGuessTheIdiomBtn,
                ControlScratchCardBtn, GetRankListJson, ControlBtnRewardShow, ControlWebSiteBtnShow, OpenRedPackageView,
                CloseRedPackageView, ShowAuthorNew, TimeTipControl, TimeTipControl2, CloseGetCashBtn, LoadImg, OnCreate,
                OnStart, PlayAnimator)
