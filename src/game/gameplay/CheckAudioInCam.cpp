/*
 * Each update matches the sound's enabled state to the sprite's visibility, and without a sprite
 * renderer the sound is kept off.
 */
#include "game/gameplay/CheckAudioInCam.h"

#include "engine/scene/SceneObject.h"

void CheckAudioInCam::OnStart() {
    myRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
}

void CheckAudioInCam::OnUpdate() {
    if (!myAudio) return;
    bool visible = myRenderer && myRenderer->isVisible();
    if (myAudio->enabled() != visible) myAudio->SetEnabled(visible);
}

DEFINE_DESCRIPTION(CheckAudioInCam)
