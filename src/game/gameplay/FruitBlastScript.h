#pragma once
// A target of a shape: spins on its hinge, reacts to the knife, splits a cut fruit into flying
// halves and scores it, and sets off bombs with their blast. An uncut fruit has four parts
// (splash, right half, left half, score text); a bomb at least one; a spent target none.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/JointMotor2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/AnimationCurve.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Text.h"
#include "game/gameplay/KnifeScript.h"

class FruitBlastScript : public engine::Component {
    DESCRIBED(FruitBlastScript, engine::Component)
public:
    static constexpr int kFruitParts = 4;
    static constexpr float kPartsLife = 2;  // splash and score text
    static constexpr float kUpForce = 200;
    static constexpr float kSideForce = 500;
    static constexpr int kTorque = 500;
    static constexpr float kEffectScale = 0.5f;
    static constexpr float kEffectLife = 3;
    static constexpr float kShortRedDelay = 0.2f;
    static constexpr float kLongRedDelay = 0.6f;  // the last whole target of the last round
    static constexpr float kTutorialRadius = 5;
    static constexpr int kSpinSpeed = 100;  // constant spin: below this, either way

    engine::Ref<engine::Transform> mSplash;
    engine::Ref<engine::Rigidbody2D> mRightBody;
    engine::Ref<engine::Rigidbody2D> mLeftBody;
    engine::Ref<engine::Transform> mScore;
    engine::Ref<engine::Text> mScoreTxt;
    engine::Ref<engine::AudioSource> mAudioSource;
    engine::Ref<engine::SpriteRenderer> mSpRenerder;
    engine::Ref<engine::Collider2D> mCollider;
    int xScore = 1;
    engine::Ref<engine::HingeJoint2D> hinge;
    engine::JointMotor2D mot;
    engine::Ref<engine::Component> gm;
    std::vector<engine::AnimationCurve> animationCurves;
    bool useCurves = false;
    int indexCurves = 0;
    int dauCurves = 1;
    float timeCurves = 0;
    int speedCurves = 0;
    int typeSpin = 0;
    float timeCountRedBoom = 0;
    engine::Tween shortRedTween;
    engine::Tween longRedTween;
    float searchRadius = 2;

    void OnUpdate() override;
    void OnTriggerEnter(engine::Component& other) override;

    void CutFruit(KnifeScript* knife);
    void DealBoom(KnifeScript* knife);
    void DealGuideBoom(KnifeScript* knife);
    void SearchNearUnit(KnifeScript* knife);
    void DealOtherBoom();
    void DealRedBoomDelay(KnifeScript* knife);
    void DealRedBoom(KnifeScript* knife);

protected:
    void OnStart() override;

private:
    bool InLastRound() const;
    int WholeTargetsOfShape() const;
    void Score(KnifeScript& knife);
    void Split();
    void Explosion();
};

DESCRIBE_SHARED(FruitBlastScript, mSplash, mRightBody, mLeftBody, mScore, mScoreTxt, xScore, mot, animationCurves,
                useCurves, indexCurves, dauCurves, timeCurves, speedCurves, typeSpin, timeCountRedBoom, searchRadius,
                CutFruit, DealBoom, DealGuideBoom, SearchNearUnit, DealOtherBoom, DealRedBoomDelay, DealRedBoom)
