#pragma once
// Plays a clip drawn at random from a list on an object's own audio source; an empty list plays
// nothing.
#include <vector>

#include "engine/audio/AudioSource.h"

class RandomClip {
public:
    static void Play(engine::Component& owner, const std::vector<engine::Ref<engine::AudioClip>>& clips);
};
