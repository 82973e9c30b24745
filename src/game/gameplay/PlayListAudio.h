#pragma once
// Three lists of sounds (made, on its way, done); each call plays one of a list, drawn at random.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class PlayListAudio : public engine::Component {
    DESCRIBED(PlayListAudio, engine::Component)
public:
    std::vector<engine::Ref<engine::AudioClip>> audioCreate;
    std::vector<engine::Ref<engine::AudioClip>> audioGoes;
    std::vector<engine::Ref<engine::AudioClip>> audioDone;

    void PlayAudioCreate();
    void PlayAudioGoes();
    void PlayAudioDone();
};

DESCRIBE_SHARED(PlayListAudio, audioCreate, audioGoes, audioDone, PlayAudioCreate, PlayAudioGoes, PlayAudioDone)
