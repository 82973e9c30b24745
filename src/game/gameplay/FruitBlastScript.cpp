/*
 * Spins a target on its hinge and settles what happens when a knife touches it or a blast reaches
 * it. OnTriggerEnter sorts by tag: "Boom" and "GuideBoom" go off at once, "BoomGold" after a
 * tween, and other tags are cut as fruit. A fruit is cut either by the trigger or by CutFruit from
 * a nearby blast, and both ways count, score and then split it. The child count serves as state:
 * Split detaches the parts, so a cut fruit fails the later count tests. Cut totals and the victory
 * flag are shared through Modules.
 */
#include "game/gameplay/FruitBlastScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/time/Tweens.h"
#include "engine/widgets/Text.h"
#include "game/core/GameApplication.h"
#include "game/core/Modules.h"
#include "game/core/Placed.h"
#include "game/gameplay/FruitData.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/KnifeManager.h"
#include "game/gameplay/KnifeScript.h"
#include "game/gameplay/PlayRules.h"
#include "game/rewards/PopManager.h"
#include "game/ui/PanelManager.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/GetJavaManager.h"

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

void FruitBlastScript::OnStart() {
    PlayRules::NameLayers();
    gm = PlayRules::Gm();
    hinge = gameObject().GetComponent<engine::HingeJoint2D>();
    mAudioSource = gameObject().GetComponent<engine::AudioSource>();
    mSpRenerder = gameObject().GetComponent<engine::SpriteRenderer>();
    mCollider = gameObject().GetComponent<engine::Collider2D>();
    if (hinge) mot = hinge->motor;
    typeSpin = 0;
    if (!animationCurves.empty()) typeSpin = engine::Random::Range(0, 2);
    // A curve spin gets its speed from OnUpdate in each frame; the other kind gets one random
    // speed here and keeps it.
    if (typeSpin == 1) {
        timeCurves = 0;
        useCurves = true;
        speedCurves = engine::Random::Range(300, 500);
        indexCurves = engine::Random::Range(0, static_cast<int>(animationCurves.size()));
    } else {
        useCurves = false;
        mot.motorSpeed = static_cast<float>(engine::Random::Range(-kSpinSpeed, kSpinSpeed));
        if (hinge) {
            hinge->useMotor = true;
            hinge->motor = mot;
        }
    }
}

void FruitBlastScript::OnUpdate() {
    if (!useCurves || indexCurves >= static_cast<int>(animationCurves.size())) return;
    const engine::AnimationCurve& curve = animationCurves[indexCurves];
    if (curve.keys.empty()) return;
    timeCurves += engine::Time::deltaTime() * static_cast<float>(dauCurves);
    // Time runs back and forth between the first and last key. The direction also multiplies the
    // speed, so the way back turns the other way: a curve value of 0.5 with speedCurves at 400
    // gives 200 forward and -200 back.
    if (timeCurves >= curve.keys.back().time) {
        dauCurves = -1;
    } else if (timeCurves <= curve.keys.front().time) {
        dauCurves = 1;
    }
    mot.motorSpeed = curve.Evaluate(timeCurves) * static_cast<float>(speedCurves) * static_cast<float>(dauCurves);
    if (hinge) {
        hinge->useMotor = true;
        hinge->motor = mot;
    }
}

bool FruitBlastScript::InLastRound() const {
    const FruitData* row = PlayRules::LevelRow(PlayRules::StoredLevel());
    // Without a row for the level no round counts as the last, so a trigger then sets no victory.
    return row && static_cast<int>(row->round) == DataManager::round;
}

int FruitBlastScript::WholeTargetsOfShape() const {
    engine::Transform* point = transform().parent();
    engine::Transform* shape = point ? point->parent() : nullptr;
    if (!shape) return 0;
    int whole = 0;
    // The shape is this object's grandparent, and its children are the points holding the targets.
    // A target counts as whole while it has more than one child, and this object is counted by the
    // same test.
    for (engine::Transform* p : shape->Children())
        if (p->childCount() > 0 && p->GetChild(0)->childCount() > 1) ++whole;
    return whole;
}

void FruitBlastScript::OnTriggerEnter(engine::Component& other) {
    auto* knife = other.gameObject().GetComponent<KnifeScript>();
    if (!knife || !knife->canSlash) return;
    const std::string& tag = gameObject().tag;
    int parts = transform().childCount();
    if (tag == "Boom") {
        if (parts < 1) return;
        knife->BoomsDes += 1;
        DealBoom(knife);
        // Cleared after the blast, not before it: CutFruit refuses a knife without canSlash, so
        // clearing it earlier would spare the fruits around the bomb.
        knife->canSlash = false;
        return;
    }
    if (tag == "GuideBoom") {
        if (parts < 1) return;
        knife->BoomsDes += 1;
        DealGuideBoom(knife);
        knife->canSlash = false;
        return;
    }
    bool lastRound = InLastRound();
    if (tag == "BoomGold") {
        if (parts < 1) return;
        // The tween ends later, when the knife may be gone, so a reference is captured and
        // DealRedBoomDelay accepts null. canSlash stays set here, so the knife can go on cutting
        // during the wait.
        engine::Ref<KnifeScript> ref(knife);
        auto go = [this, ref] { DealRedBoomDelay(ref.Get()); };
        if (lastRound && WholeTargetsOfShape() < 2) {
            longRedTween = engine::Tweens::To(this, timeCountRedBoom, 1, kLongRedDelay).OnComplete(go);
        } else {
            shortRedTween = engine::Tweens::To(this, timeCountRedBoom, 1, kShortRedDelay).OnComplete(go);
        }
        return;
    }
    // Fewer children than kFruitParts means the fruit is already split, which keeps one fruit from
    // being scored twice.
    if (parts < kFruitParts) return;
    // In this mode cuts are also summed in Modules, because FruitsDes counts only the hits of a
    // single knife.
    if (Modules::isThreeKnife) {
        Modules::fruitCutCount += 1;
        if (lastRound && Modules::fruitCutCount >= Modules::TotalFruit) Modules::isVictory = true;
    }
    knife->FruitsDes += 1;
    if (lastRound && knife->FruitsDes >= Modules::TotalFruit) Modules::isVictory = true;
    if (auto* target = Placed(PopManager::Instance)) target->Spawn(&transform());
    Score(*knife);
    Split();
}

void FruitBlastScript::Score(KnifeScript& knife) {
    // Callers raise FruitsDes first, so the points grow with the knife's streak: with xScore at 5
    // its first fruit gives 5 and its third 15. The slider below still advances by plain xScore.
    int points = xScore * knife.FruitsDes;
    if (mScoreTxt) mScoreTxt->text = Modules::Format("+{0}", points);
    if (DataManager::Instance) DataManager::Instance->SetItemRandm(DataManager::Instance->ItemRandom + points);
    Fruit::GameManager* screen = Placed(PlayRules::Gm());
    if (!screen) return;
    screen->ScoreCount += points;
    screen->ScoreSet();
    screen->SliderSet(xScore);
}

void FruitBlastScript::Split() {
    // The list is taken before the loop at the end, which removes these same children from the
    // transform.
    std::vector<engine::Transform*> parts = transform().Children();
    if (mSplash) mSplash->gameObject().SetActive(true);
    if (mRightBody) mRightBody->gameObject().SetActive(true);
    if (mLeftBody) mLeftBody->gameObject().SetActive(true);
    if (mScore) mScore->gameObject().SetActive(true);
    if (mSplash) DestroyAfter(&mSplash->gameObject(), kPartsLife);
    if (mScore) DestroyAfter(&mScore->gameObject(), kPartsLife);
    if (mRightBody) {
        mRightBody->AddForce({0, kUpForce});
        mRightBody->AddForce({kSideForce, 0});
        mRightBody->AddTorque(static_cast<float>(engine::Random::Range(-kTorque, kTorque)));
    }
    if (mLeftBody) {
        mLeftBody->AddForce({0, kUpForce});
        mLeftBody->AddForce({-kSideForce, 0});
        mLeftBody->AddTorque(static_cast<float>(engine::Random::Range(-kTorque, kTorque)));
    }
    for (engine::Transform* part : parts) {
        part->SetRotationZ(0);
        part->SetParent(nullptr, true);
    }
}

void FruitBlastScript::Explosion() {
    Modules::Log("Xu ly boom no");
    // Without an effect template only the picture is missing; the blast itself still cuts what is
    // near.
    if (!Modules::effectExlosion) return;
    engine::SceneObject& effect = engine::Scene::Current().Instantiate(*Modules::effectExlosion);
    effect.transform().SetPosition(transform().position());
    effect.transform().SetLocalScale({kEffectScale, kEffectScale, kEffectScale});
    effect.SetActive(true);
    DestroyAfter(&effect, kEffectLife);
}

void FruitBlastScript::DealBoom(KnifeScript* knife) {
    Explosion();
    for (engine::Transform* part : transform().Children()) engine::Scene::Current().Destroy(&part->gameObject());
    if (knife) knife->canSlash = true;
    SearchNearUnit(knife);
}

void FruitBlastScript::DealGuideBoom(KnifeScript* knife) {
    Modules::Log("Xu ly boom no");
    for (engine::Transform* part : transform().Children()) engine::Scene::Current().Destroy(&part->gameObject());
    if (knife) knife->canSlash = true;
    SearchNearUnit(knife);
}

void FruitBlastScript::SearchNearUnit(KnifeScript* knife) {
    if (PlayRules::InRedPacketTutorial()) searchRadius = kTutorialRadius;
    engine::Vec3 at = transform().position();
    auto found = engine::Physics2D::OverlapCircleAll({at.x, at.y}, searchRadius, 1 << PlayRules::kFruitLayer);
    // Held as references and tested again in the loop, since dealing with one target may remove
    // another found with it.
    std::vector<engine::Ref<engine::SceneObject>> near;
    for (auto* c : found) near.emplace_back(&c->gameObject());
    for (auto& o : near) {
        if (!o) continue;
        const std::string& tag = o->tag;
        if (tag == "Fruits") {
            if (auto* fruit = o->GetComponent<FruitBlastScript>()) fruit->CutFruit(knife);
        } else if ((tag == "BoomGold" || tag == "Boom" || tag == "GuideBoom") && !EndsWith(GetName(), o->GetName())) {
            // A neighbouring bomb is not set off itself: this only adds another effect at this
            // object's own position. The circle can find this bomb too, and the name test passes
            // over it and any bomb whose name ends this one's name.
            DealOtherBoom();
        }
    }
}

void FruitBlastScript::DealOtherBoom() {
    Explosion();
}

void FruitBlastScript::CutFruit(KnifeScript* knife) {
    // A blast needs exactly kFruitParts children, where the knife's own trigger also accepts more.
    if (!knife || !knife->canSlash || transform().childCount() != kFruitParts) return;
    if (Modules::isThreeKnife) Modules::fruitCutCount += 1;
    if (auto* target = Placed(PopManager::Instance)) target->Spawn(&transform());
    knife->FruitsDes += 1;
    Score(*knife);
    Split();
    // CutFruit sets no victory flag itself; it reports the cut to the knife, or to KnifeManager
    // when the scene has no object tagged "Knife".
    if (engine::Scene::Current().FindWithTag("Knife")) {
        knife->DealFruit(&transform());
    } else {
        if (auto* target = Placed(KnifeManager::Instance)) target->OtherDealFuit();
    }
}

void FruitBlastScript::DealRedBoomDelay(KnifeScript* knife) {
    if (knife) knife->BoomsDes += 1;
    DealRedBoom(knife);
    // DealRedBoom turns canSlash on for its call to the knife, so it is cleared only afterwards.
    if (knife) knife->canSlash = false;
}

void FruitBlastScript::DealRedBoom(KnifeScript* knife) {
    // The run may have been won or lost during the delay; then the splash stays and no panel
    // opens.
    if (Modules::isVictory || Modules::isFailuer) return;
    if (mSplash) engine::Scene::Current().Destroy(&mSplash->gameObject());
    Modules::LogError("获取knifeScript成功");
    if (knife) {
        knife->canSlash = true;
        knife->DealRedBoom(&transform());
    }
    GetJavaManager::GetInstance().NativeAdShow();
    PanelManager* panels = Placed(PanelManager::Instance);
    GameApplication* loader = Placed(GameApplication::Instance);
    if (!panels || !loader) return;
    // The panel is loaded once: the callback below stores it in PanelManager before showing it,
    // and later gold bombs take this short way.
    if (panels->_jinDuHBPalObj) {
        panels->Show(PanelManager::PanelType::JinDuHBPanel, true);
        return;
    }
    loader->GetPanel(PosTrans::GameCanvas, "JinDuHBPanel", [](engine::Ref<engine::SceneObject> panel) {
        if (!panel) return;
        panel->transform().SetLocalPosition({0, 0, 0});
        panel->transform().SetLocalEulerAngles({0, 0, 0});
        GameApplication::Instance->FitToBackground(*panel);
        PanelManager::Instance->_jinDuHBPalObj = panel;
        PanelManager::Instance->Show(PanelManager::PanelType::JinDuHBPanel, true);
    });
}

DEFINE_DESCRIPTION(FruitBlastScript)
