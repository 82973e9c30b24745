/*
 * Plays one background track and a list of sounds, each sound on an audio source of its own. Clips
 * arrive through ResMgr callbacks, so volume is read when the clip is there, not when it was asked
 * for. The per-frame Update then removes sources that have stopped playing, which keeps soundList
 * limited to started sounds.
 */
#include "game/core/MusicMgr.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"
#include "game/core/ResMgr.h"
#include "game/core/UpdateHostMgr.h"

MusicMgr::MusicMgr() {
    UpdateHostMgr::GetInstance().AddUpdateListener(Callback<>(this, &MusicMgr::Update));
}

void MusicMgr::Update() {
    // Runs from the end so that erasing entry i does not shift the entries still to be visited.
    for (int i = static_cast<int>(soundList.size()) - 1; i >= 0; --i) {
        engine::Ref<engine::AudioSource> source = soundList[static_cast<size_t>(i)];
        if (source && source->isPlaying()) continue;
        soundList.erase(soundList.begin() + i);
        if (source) engine::Scene::Current().Destroy(source.Get());
    }
}

void MusicMgr::PlayBKMusic(const std::string& name) {
    if (!bkMusic) {
        engine::SceneObject& obj = engine::SceneObject::Create("BKMusic");
        bkMusic = &obj.AddComponent<engine::AudioSource>();
    }
    ResMgr::GetInstance().LoadAsync<engine::AudioClip>("Music/bk/" + name, [this](engine::Ref<engine::AudioClip> clip) {
        // The source may have been destroyed while the clip was loading.
        if (!bkMusic) return;
        bkMusic->clip = clip;
        bkMusic->loop = true;
        bkMusic->volume = bkVaule;
        bkMusic->Play();
    });
}

void MusicMgr::ChangeBKValue(float v) {
    bkVaule = v;
    if (bkMusic) bkMusic->volume = bkVaule;
}

void MusicMgr::PauseBKMusic() {
    if (bkMusic) bkMusic->Pause();
}

void MusicMgr::StopBKMusic() {
    if (bkMusic) bkMusic->Stop();
}

void MusicMgr::PlaySound(const std::string& name, bool isLoop,
                         std::function<void(engine::Ref<engine::AudioSource>)> callback) {
    if (!soundObj) soundObj = &engine::SceneObject::Create("Sounds");
    // The source is created before the clip is loaded, and the callback holds a reference to it
    // that tests false once the source is gone.
    engine::Ref<engine::AudioSource> source = &soundObj->AddComponent<engine::AudioSource>();
    ResMgr::GetInstance().LoadAsync<engine::AudioClip>(
        "Music/Sounds/" + name,
        [this, source, isLoop, callback = std::move(callback)](engine::Ref<engine::AudioClip> clip) {
            if (!source) return;
            source->clip = clip;
            source->loop = isLoop;
            source->volume = soundVaule;
            source->Play();
            // Listed only after Play: a source still waiting for its clip is not playing, and
            // Update would destroy it.
            soundList.push_back(source);
            if (callback) callback(source);
        });
}

void MusicMgr::ChangeSoundValue(float value) {
    soundVaule = value;
    for (auto& source : soundList)
        if (source) source->volume = soundVaule;
}

void MusicMgr::StopSound(engine::AudioSource* source) {
    auto it = std::find(soundList.begin(), soundList.end(), engine::Ref<engine::AudioSource>(source));
    // Sources that are not in the list, such as one Update has already removed, are left alone.
    if (it == soundList.end() || !source) return;
    soundList.erase(it);
    source->Stop();
    engine::Scene::Current().Destroy(source);
}
