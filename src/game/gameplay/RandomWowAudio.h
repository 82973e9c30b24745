#pragma once
// The cheer after a run of scoring throws: one praise sound drawn at random.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class RandomWowAudio : public engine::Component {
    DESCRIBED(RandomWowAudio, engine::Component)
public:
    std::vector<engine::Ref<engine::AudioClip>> listAudioWow;

    void CallPlay();
};

DESCRIBE_SHARED(RandomWowAudio, listAudioWow, CallPlay)
