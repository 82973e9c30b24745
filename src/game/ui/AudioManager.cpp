/*
 * Plays the button click through one source that is kept, and other sounds through a new object
 * per call. Both paths take their clip from the static cache behind LoadAudioClip and their volume
 * from the start-up component, or 1 when there is none. The click's source waits for the next
 * press, while a one-shot's object is destroyed by a delayed call.
 */
#include "game/ui/AudioManager.h"

#include "engine/scene/Scene.h"
#include "engine/time/Tweens.h"
#include "game/core/GameApplication.h"
#include "game/core/Modules.h"
#include "game/core/Placed.h"
#include "game/core/ResMgr.h"

namespace {

// A sound object under the start-up component's object, which survives scene loads.
engine::AudioSource& MakeSource(const std::string& name) {
    engine::SceneObject& obj = engine::SceneObject::Create(name);
    if (GameApplication* app = Placed(GameApplication::Instance))
        obj.transform().SetParent(&app->transform());
    else
        obj.DontDestroyOnLoad();
    return obj.AddComponent<engine::AudioSource>();
}

float OtherVolume() {
    GameApplication* app = Placed(GameApplication::Instance);
    return app ? app->mOtherVolume : 1.0f;
}

}  // namespace

AudioManager::AudioManager() {
    HOTFIX_CTOR();
}

engine::AudioClip* AudioManager::LoadAudioClip(std::string ptype) {
    HOTFIX_STATIC(AudioManager, LoadAudioClip, ptype);
    auto it = mAudioCache.find(ptype);
    if (it != mAudioCache.end()) return it->second.Get();
    // The packaged sounds "Sound/<name>" are the content's "Sounds/<name>".
    engine::Ref<engine::AudioClip> clip = ResMgr::GetInstance().Load<engine::AudioClip>("Sounds/" + ptype);
    mAudioCache[ptype] = clip;
    return clip.Get();
}

void AudioManager::PlayBtnSound() {
    HOTFIX_STATIC(AudioManager, PlayBtnSound);
    if (!btnAudioSource) {
        engine::AudioSource& source = MakeSource("BtnAudio");
        source.clip = LoadAudioClip("click");
        source.loop = false;
        btnAudioSource = &source;
    }
    // The volume is read again at each press, so a changed setting reaches the kept source too.
    btnAudioSource->Stop();
    btnAudioSource->volume = OtherVolume();
    btnAudioSource->Play();
}

// Null comes back for a name without a clip and for a looped request, so callers must test the
// result. A returned source lives only until its delayed destruction.
engine::AudioSource* AudioManager::Play3DSound(std::string ptype, bool isPlayLoop) {
    HOTFIX_STATIC(AudioManager, Play3DSound, ptype, isPlayLoop);
    Modules::Log("Play3DSound = " + ptype);
    engine::AudioClip* clip = LoadAudioClip(ptype);
    if (!clip) {
        Modules::LogError("Play3DSound === null");
        return nullptr;
    }
    if (isPlayLoop) return nullptr;
    engine::AudioSource& source = MakeSource(ptype);
    engine::Ref<engine::SceneObject> obj = &source.gameObject();
    // A clip of 1.5 s has its object destroyed after 1.6 s. The callback tests its Ref because the
    // object may already be gone by then.
    engine::Tweens::Delay(obj.Get(), clip->length() + kLinger, [obj] {
        if (obj) engine::Scene::Current().Destroy(obj.Get());
    });
    source.clip = clip;
    source.volume = OtherVolume();
    source.Stop();
    source.Play();
    return &source;
}

DEFINE_DESCRIPTION(AudioManager)
