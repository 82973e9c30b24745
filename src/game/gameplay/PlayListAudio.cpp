/*
 * Each method hands its own list to RandomClip::Play with this component as owner, so all three
 * share one audio source.
 */
#include "game/gameplay/PlayListAudio.h"

#include "game/gameplay/RandomClip.h"

void PlayListAudio::PlayAudioCreate() {
    RandomClip::Play(*this, audioCreate);
}

void PlayListAudio::PlayAudioGoes() {
    RandomClip::Play(*this, audioGoes);
}

void PlayListAudio::PlayAudioDone() {
    RandomClip::Play(*this, audioDone);
}

DEFINE_DESCRIPTION(PlayListAudio)
