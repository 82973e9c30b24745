/*
 * Hands its own clip list to RandomClip, with itself as the owner whose audio source plays the
 * draw.
 */
#include "game/gameplay/RandomWowAudio.h"

#include "game/gameplay/RandomClip.h"

void RandomWowAudio::CallPlay() {
    RandomClip::Play(*this, listAudioWow);
}

DEFINE_DESCRIPTION(RandomWowAudio)
