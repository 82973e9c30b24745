#pragma once
// A knife skin's own sound: the knife number it belongs to and the clip.
#include "engine/audio/AudioClip.h"
#include "engine/reflect/Describe.h"

struct AudioWeapon {
    DESCRIBED(AudioWeapon)
public:
    int index = 0;
    engine::Ref<engine::AudioClip> audio;

    AudioWeapon() = default;
    AudioWeapon(int indexInput, engine::Ref<engine::AudioClip> audioInput)
        : index(indexInput), audio(std::move(audioInput)) {}
};

DESCRIBE(AudioWeapon, index, audio)
