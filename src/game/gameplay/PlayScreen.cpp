#include "game/gameplay/PlayScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LifeController.h"
#include "game/gameplay/PlayLinks.h"

namespace {

engine::Animator* PlayAnimator() {
    Fruit::GameManager* gm = PlayLinks::Gm();
    return gm ? gm->gameObject().GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

void PlayScreen::SetAnimatorInt(const char* name, int value) {
    if (engine::Animator* a = PlayAnimator()) a->SetInteger(name, value);
}

int PlayScreen::GetAnimatorInt(const char* name) {
    engine::Animator* a = PlayAnimator();
    return a ? a->GetInteger(name) : 0;
}

void PlayScreen::ResetLife() {
    Fruit::GameManager* gm = PlayLinks::Gm();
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
