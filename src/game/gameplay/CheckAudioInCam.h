#pragma once
// A sound that is heard only while its object's sprite is in some camera's view.
#include "engine/audio/AudioSource.h"
#include "engine/graphics/SpriteRenderer.h"

class CheckAudioInCam : public engine::Component {
    DESCRIBED(CheckAudioInCam, engine::Component)
public:
    engine::Ref<engine::AudioSource> myAudio;
    engine::Ref<engine::SpriteRenderer> myRenderer;

    void OnUpdate() override;

protected:
    void OnStart() override;
};

DESCRIBE_SHARED(CheckAudioInCam, myAudio, myRenderer, OnUpdate)
