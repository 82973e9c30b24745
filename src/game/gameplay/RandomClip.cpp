/*
 * Picks one clip at random and plays it on the owner's audio source, replacing that source's clip.
 */
#include "game/gameplay/RandomClip.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/Random.h"

void RandomClip::Play(engine::Component& owner, const std::vector<engine::Ref<engine::AudioClip>>& clips) {
    if (clips.empty()) return;
    auto* source = owner.gameObject().GetComponent<engine::AudioSource>();
    if (!source) return;
    // The upper bound must be exclusive: three clips ask for Range(0, 3) and need an index from 0
    // to 2.
    source->clip = clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    source->Play();
}
