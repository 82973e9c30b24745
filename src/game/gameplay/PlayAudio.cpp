/*
 * Plays the audio source on `myAudio` through PlayScreen::PlayAudioOf; without an object or source
 * it stays silent.
 */
#include "game/gameplay/PlayAudio.h"

#include "game/gameplay/PlayScreen.h"

void PlayAudio::CallPlayAudio() {
    PlayScreen::PlayAudioOf(myAudio.Get());
}

DEFINE_DESCRIPTION(PlayAudio)
