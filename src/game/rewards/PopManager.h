/*
 * Declares the one manager whose fields are the shared state of the reward effects: pooled objects
 * in use, tween clocks, the burst's routine id and the flight paths. SetAtListScore comes first,
 * then UseCoinAni, which leads through BoombToCollectCurrency and Burst to the ranking-score pop.
 * OfflineHbAni picks an end point and leads through LaunchFlights and LaunchFlight to a SignInMove
 * for an icon. Knife reports enter at DealKnifeFruit, which opens the combo pop once enough fruits
 * are cut.
 */
#pragma once
// The red-packet progress bar of the play screen and the reward effects around it: the icon that
// rises from every cut fruit, the combo pop, the ranking-score and bubble pops, the coin burst to
// the gold icon and the red packets that fly along curves.
// Sources: PopManager.cpp (creation and the bar), PopManagerEffects.cpp (the effects).
#include <string>
#include <vector>

#include "engine/reflect/Math.h"
#include "engine/script/Hotfix.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "game/core/Poolable.h"
#include "game/core/SingletonOne.h"
#include "game/webservices/ConfigRecords.h"

class PopManager : public SingletonOne<PopManager> {
    PATCHABLE(PopManager, SingletonOne<PopManager>)
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using TransformRef = engine::Ref<engine::Transform>;

    // Tells Pop which list to release from when the rise ends; only HB objects also turn while
    // they rise.
    enum class AniType { HB = 0, AtListScore = 1 };
    // Selects both the end point and the pair of waypoint lists of a red-packet flight.
    enum class EndTrans { _offLine = 0, _signIn = 1 };

    // The bar's value v is shown as v × kKuoDaBL hundred-thousandths.
    static constexpr int kKuoDaBL = 100000;
    // The red-packet tutorial fills the bar in eight cuts.
    static constexpr float kGuideStep = 0.125f;
    // Decimals of the bar's value and of a level's share.
    static constexpr int kBarDecimals = 5;

    PopManager();

    // ---- the bar ----
    engine::Ref<engine::Slider> _hbSlider;
    engine::Ref<engine::Text> _sliderValueTxt;
    // With the starting scale of 100000, a bar value of 0.125 reads as 12500.
    int _kuoDaBL = kKuoDaBL;
    int _sliderValue = 0;
    int _targetValue = 0;
    int BeiLv = 4000;
    std::vector<XishuData> BeiList;
    // The bar's share earned in the current level and not yet banked (a property to scripts).
    float Value_level = 0;
    engine::Ref<engine::Component> gm;  // the play-screen controller

    // ---- the effects ----
    ObjectRef imgObj;
    ObjectRef _popQieObj;
    ObjectRef _atListScoreObj;
    ObjectRef _bubbleRewardScoreObj;
    // Despite the name, this list and the next three hold objects now out of their pools, oldest
    // first; Release takes from the front.
    std::vector<engine::Ref<Poolable>> _listImgPool;
    std::vector<engine::Ref<Poolable>> _listPopQiePool;
    std::vector<engine::Ref<Poolable>> _listAtListScorePool;
    std::vector<engine::Ref<Poolable>> _bubbleRewardScorePool;
    // Seconds of the latest draw, 0.8 to 1. An icon's second and third turns read it again when
    // they start.
    float time = 2;
    // Countdown of the combo window; a counted knife that reaches a combo kills and restarts it.
    engine::Tween t;
    // This and the next two fields are run towards 1 by tweens used as timers; the effects act on
    // the tween's end, not on the number.
    float timeCutCount = 0;
    float timeCount = 0;
    float waitTimeCount = 0;
    engine::Tween _popQieTween;
    // Must be above 0 when UseCoinAni is called, and is read again when the burst ends to write
    // the pop's text.
    int AtListScore = 0;
    engine::Ref<engine::Image> coinImage;
    // Upper and lower bound on the coins of a burst; minIcon must not exceed maxIcon, as
    // std::clamp requires.
    int maxIcon = 0;
    int minIcon = 0;
    int maxCurrency = 1;
    // Radius, in world units, of the circle around its starting place in which a coin lands when
    // the burst opens.
    float range = 0;
    // Seconds of the burst's three phases: apart, rest, gather. At 0 the first or last phase is
    // skipped, so nothing divides by it.
    float timeToBoom = 0;
    float timeToStop = 0;
    float timeToCollect = 0;
    // Id of the running burst; 0 means none.
    engine::RoutineId ani = 0;
    // Holder made for one burst; destroying it at the end or in StopAni removes the coins parented
    // to it.
    ObjectRef parentOfCurrency;
    TransformRef _endGoldIconPosTrans;
    TransformRef _offLineHbEndTrans;
    // Filled on the first sign-in flight when unset, then kept for later ones.
    TransformRef _signInHbEndTrans;
    // End point of the current flights, chosen afresh by OfflineHbAni and read at the launch of
    // each icon.
    TransformRef _hbEndTrans;
    // Its children are the icons that fly, one flight per child.
    TransformRef _outlineHbAniTrans;
    // Children with an even index use the first list of a pair, odd ones the second. A list needs
    // at least two slots, since LaunchFlight overwrites its first with the icon and its last with
    // the end point.
    std::vector<TransformRef> wayPointAtList;
    std::vector<TransformRef> wayPointAtListTwo;
    std::vector<TransformRef> wayPointSignIn;
    std::vector<TransformRef> wayPointSignInTwo;
    // Curve points of the latest launch on the matching waypoint list; a flight works on its own
    // copy.
    std::vector<engine::Vec3> linePointListAtList;
    std::vector<engine::Vec3> linePointListAtListTwo;
    std::vector<engine::Vec3> linePointListSignIn;
    std::vector<engine::Vec3> linePointListSignInTwo;
    int pointCount = 10;
    engine::Vec3 startPos{0, 0, 0};
    engine::Ref<engine::Sprite> sprite;

    void OnUpdate() override;

    // ---- the bar ----
    void Spawn(engine::Transform* trans);
    void SetSlider(float percent);
    void AdTween(float percent);
    void OtherTween(float percent);
    void SetValueLevel(int value);
    void ValueSliderChange(float value, int target);
    void TxtTween();

    // ---- the effects ----
    void DealKnifeFruit(int count, std::string knifeName);
    void DealEachRound();
    void ShowPopQie(int count);
    void ClosePopQie();
    void SetAtListScore(int score);
    engine::Routine SpawnAtListScrore();
    void SpawnBubbleRewardScrore(int score);
    void UseCoinAni();
    void BoombToCollectCurrency(int count, engine::Vec3 target);
    void StopAni();
    void OfflineHbAni(EndTrans type);
    bool isPlaying() const;
    void InitSignInPath();
    std::vector<engine::Vec3> InitSignInPath(std::vector<TransformRef> points);
    void HbsPop(TransformRef obj, engine::Vec3 end, engine::Vec3 start);
    void TestAni();
    void FinAni();
    void RPTxtAni();
    engine::Routine SignInMove(TransformRef obj, engine::Vec3 localStart, std::vector<engine::Vec3> points);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine IconFlight(TransformRef trans);
    engine::Routine BubbleRewardRoutine(int score);
    engine::Routine Burst(int count, engine::Vec3 target);
    engine::Routine LaunchFlights(EndTrans type);
    void Pop(ObjectRef obj, engine::Vec3 end, AniType type);
    void LaunchFlight(int index, EndTrans type);
};

// InitSignInPath is entered twice with its signature, because the bare name cannot tell the two
// overloads apart.
DESCRIBE_SHARED(PopManager, _hbSlider, _sliderValueTxt, _kuoDaBL, _sliderValue, _targetValue, BeiLv, BeiList,
                Value_level, gm, imgObj, _popQieObj, _atListScoreObj, _bubbleRewardScoreObj, _listImgPool,
                _listPopQiePool, _listAtListScorePool, _bubbleRewardScorePool, time, t, timeCutCount, timeCount,
                waitTimeCount, _popQieTween, AtListScore, coinImage, maxIcon, minIcon, maxCurrency, range, timeToBoom,
                timeToStop, timeToCollect, ani, parentOfCurrency, _endGoldIconPosTrans, _offLineHbEndTrans,
                _signInHbEndTrans, _hbEndTrans, _outlineHbAniTrans, wayPointAtList, wayPointAtListTwo, wayPointSignIn,
                wayPointSignInTwo, linePointListAtList, linePointListAtListTwo, linePointListSignIn,
                linePointListSignInTwo, pointCount, startPos, sprite, OnUpdate, Spawn, SetSlider, AdTween, OtherTween,
                SetValueLevel, ValueSliderChange, TxtTween, DealKnifeFruit, DealEachRound, ShowPopQie, ClosePopQie,
                SetAtListScore, SpawnAtListScrore, SpawnBubbleRewardScrore, UseCoinAni, BoombToCollectCurrency, StopAni,
                OfflineHbAni, isPlaying, (InitSignInPath, void()),
                (InitSignInPath, std::vector<engine::Vec3>(std::vector<PopManager::TransformRef>)), HbsPop, TestAni,
                FinAni, RPTxtAni, SignInMove, OnCreate, OnStart, IconFlight, BubbleRewardRoutine, Burst, LaunchFlights,
                Pop, LaunchFlight)
