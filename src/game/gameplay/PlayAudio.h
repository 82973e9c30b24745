#pragma once
// Plays the sound of another object on demand (an animation event, a button).
#include "engine/scene/SceneObject.h"

class PlayAudio : public engine::Component {
    DESCRIBED(PlayAudio, engine::Component)
public:
    engine::Ref<engine::SceneObject> myAudio;

    void CallPlayAudio();
};

DESCRIBE_SHARED(PlayAudio, myAudio, CallPlayAudio)
