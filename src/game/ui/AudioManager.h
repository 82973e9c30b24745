#pragma once
// The click sound of buttons and one-shot sounds by name; clips are loaded once and kept, a name
// that found no clip included.
#include <map>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/script/Hotfix.h"

class AudioManager : public engine::Component {
    PATCHABLE(AudioManager, engine::Component)
public:
    // A one-shot sound's object outlives its clip by this much.
    static constexpr float kLinger = 0.1f;

    AudioManager();

    static inline engine::Ref<engine::AudioSource> btnAudioSource;
    static inline std::map<std::string, engine::Ref<engine::AudioClip>> mAudioCache;

    static void PlayBtnSound();
    static engine::AudioClip* LoadAudioClip(std::string ptype);
    static engine::AudioSource* Play3DSound(std::string ptype, bool isPlayLoop);
};

DESCRIBE_SHARED(AudioManager, btnAudioSource, PlayBtnSound, LoadAudioClip, Play3DSound)
