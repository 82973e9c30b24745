/*
 * Carries out small steps on the play screen, each finding its target anew and skipping the work
 * when an object or component is missing. The animator, the life row and the rank bar are reached
 * through PlayRules, the knife through KnifeScript::FirstInScene, and the camera and "Drink"
 * through the engine. No pointers are kept between calls, so scene changes need no reset here.
 */
#include "game/gameplay/PlayScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/core/Placed.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/KnifeScript.h"
#include "game/gameplay/LifeController.h"
#include "game/gameplay/PlayRules.h"
#include "game/rewards/MineRankController.h"

namespace {

engine::Animator* PlayAnimator() {
    return PlayRules::PlayScreenAnimator();
}

}  // namespace

void PlayScreen::SetAnimatorInt(const char* name, int value) {
    if (engine::Animator* a = PlayAnimator()) a->SetInteger(name, value);
}

// 0 is returned both for a parameter that is 0 and when there is no play-screen animator.
int PlayScreen::GetAnimatorInt(const char* name) {
    engine::Animator* a = PlayAnimator();
    return a ? a->GetInteger(name) : 0;
}

void PlayScreen::ResetLife() {
    engine::Ref<Fruit::GameManager> gm = PlayRules::Gm();
    engine::SceneObject* row = gm ? gm->lifeControl.Get() : nullptr;
    if (auto* life = row ? row->GetComponent<LifeController>() : nullptr) life->ResetLife();
}

void PlayScreen::PlayMainCameraAudio() {
    engine::Camera* camera = engine::Camera::main();
    if (auto* source = camera ? camera->gameObject().GetComponent<engine::AudioSource>() : nullptr) source->Play();
}

void PlayScreen::HideDrink() {
    if (engine::SceneObject* drink = engine::Scene::Current().Find("Drink")) drink->SetActive(false);
}

// The range test comes before GetChild: with three children, 0 to 2 are valid, while -1 and 3 give
// null. SetChildActive relies on this and ignores such an index.
engine::SceneObject* PlayScreen::Child(engine::SceneObject* obj, int index) {
    if (!obj || index < 0 || index >= obj->transform().childCount()) return nullptr;
    return &obj->transform().GetChild(index)->gameObject();
}

void PlayScreen::SetChildActive(engine::SceneObject* obj, int index, bool active) {
    if (engine::SceneObject* child = Child(obj, index)) child->SetActive(active);
}

void PlayScreen::PlayAudioOf(engine::SceneObject* obj) {
    if (auto* source = obj ? obj->GetComponent<engine::AudioSource>() : nullptr) source->Play();
}

int PlayScreen::KnifePlayable() {
    KnifeScript* knife = KnifeScript::FirstInScene();
    return knife ? knife->Playable : 0;
}

// The first knife is looked up on each call, so after a change of knives KnifePlayable may read
// another knife than the one set here.
void PlayScreen::SetKnifePlayable(int playable) {
    if (KnifeScript* knife = KnifeScript::FirstInScene()) knife->Playable = playable;
}

void PlayScreen::SetKnifeCantPlay(bool cantPlay) {
    if (KnifeScript* knife = KnifeScript::FirstInScene()) knife->cantPlay = cantPlay;
}

void PlayScreen::ShowKnifeSprite(bool show) {
    KnifeScript* knife = KnifeScript::FirstInScene();
    // Only the renderer is switched; the knife object keeps its active state.
    if (auto* r = knife ? knife->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr) r->SetEnabled(show);
}

void PlayScreen::ReloadMineRank() {
    // Both the controller and its bar must pass Placed before the bar's component is used.
    Fruit::GameManager* screen = Placed(PlayRules::Gm());
    if (screen && Placed(screen->mineRankBar))
        engine::Ref(screen->mineRankBar->GetComponent<MineRankController>())->CallReload(false);
}
