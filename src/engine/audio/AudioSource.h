#pragma once
// Plays clips on a scene object: one looping or single clip, and one-shots on top.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
    DESCRIBED(AudioSource, Component)
public:
    Ref<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    void Play();
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    // Counts a paused sound too; isPaused tells the two apart.
    bool isPlaying() const;
    bool isPaused() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int channel_ = -1;
    double endsAt_ = 0;
    bool paused_ = false;
    double remaining_ = 0;  // of the clip, while paused
};

}  // namespace engine

DESCRIBE_SHARED(engine::AudioSource, clip, volume, loop, playOnAwake, mute, Play, Stop, Pause, UnPause, isPlaying,
                isPaused)
