#pragma once
// The blender cup at the bottom of the play screen: it places each round's target shape, counts
// the cut halves that fall into it, ends the round when they match the round's targets, and after
// the level's last round posts the level, raises the stored level and shows the level end.
#include "engine/scene/SceneObject.h"
#include "engine/script/Hotfix.h"

class MixerScript : public engine::Component {
    PATCHABLE(MixerScript, engine::Component)
public:
    static constexpr int kSlots = 10;
    static constexpr int kTutorialShape = 21;    // entry of FruitStorageRotate
    static constexpr int kReuseShapeLevel = 99;  // above it a rotating round mostly keeps its shape
    static constexpr float kShapeY = 1.8f;
    static constexpr float kPieceLife = 0.02f;
    static constexpr float kJuiceLife = 1;
    static constexpr float kPanelTween = 0.3f;

    int FruitCount = 0;
    engine::Ref<engine::Component> gm;
    engine::Ref<engine::SceneObject> _guideFruitObj;
    int indexOldShape = 0;
    int model = 0;
    int randomFruit = 0;
    int fruitType = 0;
    engine::Ref<engine::Transform> _circle;
    // The cup filled while a lost run was being decided; the round ends once a revive plays on.
    bool _roundEndHeld = false;

    MixerScript();

    void InsFruitCon();
    void DesFruitCon();
    void ResetCup();
    void FruitDesIns();
    void ShowLeveComp();
    void EndHeldRound();
    void OnTriggerEnter(engine::Component& other) override;

protected:
    void OnStart() override;
};

DESCRIBE_SHARED(MixerScript, FruitCount, gm, _guideFruitObj, indexOldShape, model, randomFruit, fruitType, _circle,
                _roundEndHeld, OnStart, InsFruitCon, DesFruitCon, ResetCup, FruitDesIns, ShowLeveComp, EndHeldRound,
                OnTriggerEnter)
