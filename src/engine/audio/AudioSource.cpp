/*
 * Tracks playback in two ways at once: a mixer channel when there is a sound device, and an end
 * time on the real-time clock, which stands in for the channel when none was given. Play sets both
 * after a Stop, Pause turns the end time into a remaining length, and UnPause turns it back.
 * Without a device a clip therefore still runs for its length.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

namespace {
int Volume(float v) {
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}
}  // namespace

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    // The end for a loop lies beyond any time the clock reaches, so a silent loop counts as
    // playing until Stop.
    endsAt_ = loop ? 1e300 : Time::realtimeSinceStartup() + clip->length();
    if (!Audio::HasDevice() || !clip->Chunk() || mute) return;
    channel_ = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(clip->Chunk()), loop ? -1 : 0);
    if (channel_ >= 0) Mix_Volume(channel_, Volume(volume));
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    // The channel of a one-shot is not kept, so Stop, Pause and a later Play leave it sounding.
    if (!oneShot || mute || !Audio::HasDevice() || !oneShot->Chunk()) return;
    int ch = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(oneShot->Chunk()), 0);
    if (ch >= 0) Mix_Volume(ch, Volume(volume * volumeScale));
}

void AudioSource::Stop() {
    if (channel_ >= 0 && Audio::HasDevice()) Mix_HaltChannel(channel_);
    channel_ = -1;
    endsAt_ = 0;
    paused_ = false;
}

void AudioSource::Pause() {
    if (paused_ || !isPlaying()) return;
    paused_ = true;
    // Silence keeps time as well: the rest of the clip waits for UnPause.
    remaining_ = endsAt_ - Time::realtimeSinceStartup();
    if (channel_ >= 0 && Audio::HasDevice()) Mix_Pause(channel_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    endsAt_ = Time::realtimeSinceStartup() + remaining_;
    if (channel_ >= 0 && Audio::HasDevice()) Mix_Resume(channel_);
}

bool AudioSource::isPlaying() const {
    // A paused sound still counts as playing, as the mixer counts a paused channel.
    if (channel_ >= 0 && Audio::HasDevice()) return Mix_Playing(channel_) != 0;
    return paused_ || Time::realtimeSinceStartup() < endsAt_;
}

bool AudioSource::isPaused() const {
    return paused_;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::AudioSource)
