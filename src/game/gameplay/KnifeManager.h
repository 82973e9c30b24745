/*
 * Holds the state that the manager and the knives share. KnifeScript reads audioThrow, edits
 * knifeList and counts misses in failedKinfeCount directly, while the three-knife methods use the
 * button, the panel and the throw counter. Most of it is plain public data, so a change to a
 * field's meaning has to be checked in KnifeScript too.
 */
#pragma once
// The knife manager of the play screen: holds the waiting knives, locks them while a panel is
// open, and runs the three-knife power-up (KnifeManagerThree.cpp).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/Hotfix.h"
#include "game/core/SingletonOne.h"
#include "game/gameplay/KnifeScript.h"

class KnifeManager : public SingletonOne<KnifeManager> {
    PATCHABLE(KnifeManager, SingletonOne<KnifeManager>)
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    // Knives waiting to be thrown. A knife takes itself out when thrown and its replacement adds
    // itself; entries can turn null, so test each one before use.
    std::vector<engine::Ref<KnifeScript>> knifeList;
    // RecordCount raises it for each throw in three-knife mode, and SpawnKnife lowers it by one
    // per clone.
    int kinfeCount = 0;
    bool isCanPlay = false;
    ObjectRef audioThrow;
    engine::Ref<engine::AudioClip> audioThrowDefault;
    // Misses in three-knife mode since the last lost life, shared by all knives and set back to 0
    // when a life is taken.
    int failedKinfeCount = 0;
    ObjectRef btnThreeObj;
    ObjectRef knifeObjZero;
    ObjectRef knifeObjOne;
    ObjectRef knifeObjTwo;
    // Follows PanelManager's _threeKnifePanelObj, which ThreeKnifePanelShow copies here whenever
    // it is set.
    ObjectRef knifePanelObj;
    engine::Ref<engine::Sprite> Circle;

    KnifeManager();

    bool IsCanPlay();
    void SetIsCanPlay(bool value);

    void DealObj();
    void SearchKnife(bool isCanPlay);
    void DealFruit(engine::Transform* target);
    void OtherDealFuit();
    void SpawnKnife();
    void Inst(engine::SceneObject* knife, engine::Vec3 dirVec, engine::Vec3 posVec, engine::Vec3 rotaVec,
              std::vector<int> codeKnifeRotate);
    void CheckRotate(engine::SceneObject* knife, std::vector<int> codes, engine::Vec3 rotaVec);

    // The three-knife power-up.
    void ControlTwoKnife(bool isShow);
    // Whether the three-knife button `btnThreeObj` takes taps.
    void SetThreeKnifeButton(bool interactable);
    void RecordCount();
    void ShowKinfePanel(bool isShow);
    void ThreeKnifePanelShow(bool isShow);
    void AddKnife();
    void DealName();
    void DoAddKnife();
    void ShowOtherKnife();

protected:
    void OnCreate() override;
};

DESCRIBE_SHARED(KnifeManager, knifeList, kinfeCount, isCanPlay, audioThrow, audioThrowDefault, failedKinfeCount,
                btnThreeObj, knifeObjZero, knifeObjOne, knifeObjTwo, knifePanelObj, Circle, OnCreate, IsCanPlay,
                SetIsCanPlay, DealObj, SearchKnife, DealFruit, OtherDealFuit, SpawnKnife, Inst, CheckRotate,
                ControlTwoKnife, RecordCount, ShowKinfePanel, ThreeKnifePanelShow, AddKnife, DealName, DoAddKnife,
                ShowOtherKnife)
