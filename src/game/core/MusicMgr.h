#pragma once
// One looping background track and any number of one-shot or looping sounds, with a volume for
// each of the two; clips are loaded by name through ResMgr.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "game/core/BaseManager.h"

class MusicMgr : public BaseManager<MusicMgr> {
public:
    // Registers the per-frame clean-up with UpdateHostMgr.
    MusicMgr();

    engine::Ref<engine::AudioSource> bkMusic;
    float bkVaule = 1.0f;
    float soundVaule = 1.0f;
    engine::Ref<engine::SceneObject> soundObj;
    std::vector<engine::Ref<engine::AudioSource>> soundList;

    void PlayBKMusic(const std::string& name);
    void ChangeBKValue(float v);
    void PauseBKMusic();
    void StopBKMusic();
    void PlaySound(const std::string& name, bool isLoop,
                   std::function<void(engine::Ref<engine::AudioSource>)> callback = {});
    void ChangeSoundValue(float value);
    void StopSound(engine::AudioSource* source);

private:
    // Destroys the sources that have finished playing.
    void Update();
};
