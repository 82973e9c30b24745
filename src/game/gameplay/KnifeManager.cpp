/*
 * Collects the placed knives into knifeList at creation and offers the operations that work on
 * them afterwards. OnCreate first finds the shared objects, then fills the list, and finally
 * applies the current three-knife state through ControlTwoKnife. SearchKnife locks or unlocks
 * knives by tag, while SpawnKnife walks the list and passes each knife's stored direction,
 * position and rotation to Inst, which makes a ready-to-throw clone.
 */
#include "game/gameplay/KnifeManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/widgets/Button.h"
#include "game/core/Modules.h"
#include "game/core/Placed.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/KnifeScript.h"
#include "game/gameplay/PlayRules.h"
#include "game/gameplay/TrignometricMovement.h"
#include "game/ui/PanelManager.h"

KnifeManager::KnifeManager() {
    HOTFIX_CTOR();
}

void KnifeManager::OnCreate() {
    HOTFIX(OnCreate);
    SingletonOne<KnifeManager>::OnCreate();
    // A duplicate manager stops here, so its list stays empty and only the object held by Instance
    // touches the layers, the button and the knives.
    if (Instance.Get() != this) return;
    PlayRules::NameLayers();
    DealObj();
    for (const ObjectRef& slot : {knifeObjZero, knifeObjOne, knifeObjTwo})
        if (slot)
            if (auto* knife = slot->GetComponent<KnifeScript>()) knifeList.emplace_back(knife);
    // Comes last because it walks the list just filled. With isThreeKnife false it switches off
    // the active knives whose x is not 0 and leaves the middle one standing.
    ControlTwoKnife(Modules::isThreeKnife);
}

bool KnifeManager::IsCanPlay() {
    HOTFIX(IsCanPlay);
    return isCanPlay;
}

void KnifeManager::SetIsCanPlay(bool value) {
    HOTFIX(SetIsCanPlay, value);
    isCanPlay = value;
}

void KnifeManager::SetThreeKnifeButton(bool interactable) {
    if (!Placed(btnThreeObj)) return;
    engine::Ref<engine::Button> button = btnThreeObj->GetComponent<engine::Button>();
    button->interactable = interactable;
}

// Looks up the throw-sound object and the three-knife button through the GameManager. When a
// lookup finds nothing, the field keeps the value it had, so users of audioThrow and btnThreeObj
// must allow for null.
void KnifeManager::DealObj() {
    HOTFIX(DealObj);
    PanelManager* panels = Placed(PanelManager::Instance);
    engine::Ref<Fruit::GameManager> g =
        panels ? panels->_gameManagerObj->GetComponent<Fruit::GameManager>() : PlayRules::Gm().Get();
    if (!Placed(g)) return;
    engine::SceneObject& gmObj = g->gameObject();
    if (engine::Transform* t = gmObj.transform().Find("PlayAudioThrow")) audioThrow = &t->gameObject();
    engine::SceneObject* group = g->_btnGroupObj.Get();
    // The three-knife button is recognised by position: it has to stay the first child of the
    // button group.
    if (group && group->transform().childCount() > 0) btnThreeObj = &group->transform().GetChild(0)->gameObject();
}

// True locks the knives, since the value goes straight into cantPlay. The parameter hides the
// member isCanPlay, which does not change here.
void KnifeManager::SearchKnife(bool isCanPlay) {
    HOTFIX(SearchKnife, isCanPlay);
    for (engine::SceneObject* o : engine::Scene::Current().FindAllWithTag("Knife"))
        if (auto* knife = o->GetComponent<KnifeScript>()) knife->cantPlay = isCanPlay;
}

void KnifeManager::DealFruit(engine::Transform* target) {
    HOTFIX(DealFruit, target);
    if (!target) return;
    if (auto* sound = target->gameObject().GetComponent<engine::AudioSource>()) sound->Play();
    // With its collider off, the target cannot be hit again while the mark is showing.
    if (auto* collider = target->gameObject().GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    if (auto* renderer = target->gameObject().GetComponent<engine::SpriteRenderer>()) {
        renderer->sprite = Circle;
        renderer->color = engine::Color{1, 1, 1, 0.5f};
    }
}

void KnifeManager::OtherDealFuit() {
    HOTFIX(OtherDealFuit);
    // Called when no knife is active: there is no knife to mark, and the fruit is not passed in.
    for (const auto& knife : knifeList) {
        if (knife && knife->gameObject().activeInHierarchy()) {
            DealFruit(&knife->transform());
            return;
        }
    }
}

void KnifeManager::SpawnKnife() {
    HOTFIX(SpawnKnife);
    // Loops over a copy, so a change to knifeList during cloning cannot invalidate the iteration.
    std::vector<engine::Ref<KnifeScript>> knives = knifeList;
    for (const auto& knife : knives) {
        Modules::LogFormat("knifeList.Count = {0}", static_cast<int>(knifeList.size()));
        if (!knife) continue;
        Inst(&knife->gameObject(), knife->dirVec, knife->posVec, knife->rotaVec, knife->codeKnifeRotate);
        kinfeCount -= 1;
    }
}

void KnifeManager::Inst(engine::SceneObject* knife, engine::Vec3 dirVec, engine::Vec3 posVec, engine::Vec3 rotaVec,
                        std::vector<int> codeKnifeRotate) {
    HOTFIX(Inst, knife, dirVec, posVec, rotaVec, codeKnifeRotate);
    if (!knife) return;
    engine::SceneObject& copy = engine::Scene::Current().Instantiate(*knife);
    copy.transform().SetParent(&transform(), true);
    // Set after the parent, so the clone ends at posVec wherever the manager stands.
    copy.transform().SetPosition(posVec);
    engine::DateTime now = engine::Clock::Now();
    // Zero-padded to the second: 7:05:09 ends the name in 07:05:09, and clones made within one
    // second share a name.
    copy.SetName(fmt::format("Knife{:04}/{:02}/{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour,
                             now.minute, now.second));
    Modules::isGo = true;
    if (auto* k = copy.GetComponent<KnifeScript>()) {
        k->clicked = false;
        k->canSlash = true;
        k->canCheck = true;
        k->cantPlay = false;
        k->dirVec = dirVec;
    }
    if (auto* sway = copy.GetComponent<TrignometricMovement>()) sway->SetEnabled(true);
    CheckRotate(&copy, codeKnifeRotate, rotaVec);
}

void KnifeManager::CheckRotate(engine::SceneObject* knife, std::vector<int> codes, engine::Vec3 rotaVec) {
    HOTFIX(CheckRotate, knife, codes, rotaVec);
    if (knife) knife->transform().SetLocalEulerAngles(rotaVec);
}

DEFINE_DESCRIPTION(KnifeManager)
