#pragma once
// The level flow: moves the play screen between the home screen, a level in play and the moments
// after a level is won or a run is lost; opens the first-time pop-ups of the red-packet edition and
// paces the pass-level interstitial.
#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/script/Hotfix.h"
#include "game/core/SingletonOne.h"
#include "game/gameplay/GameManager.h"

class ButControlMgr : public SingletonOne<ButControlMgr> {
    PATCHABLE(ButControlMgr, SingletonOne<ButControlMgr>)
public:
    // The first pass-level interstitial follows the first multiple of kInterPerLevel above this.
    static constexpr int kFirstInterAdLevel = 10;
    static constexpr int kInterPerLevel = 5;
    static constexpr float kInterAdDelay = 1.6f;
    // Seconds after the home button before the home-screen start animation stops.
    static constexpr float kScreenAniDelay = 1;

    ButControlMgr();

    engine::Ref<engine::AudioSource> _audioSources;
    engine::Ref<engine::SceneObject> _kinfeMissObj;
    engine::Ref<engine::SceneObject> _levelComp;
    engine::Ref<Fruit::GameManager> gm;
    engine::Ref<engine::Component> mixerScript;
    bool isGoHome = false;
    float timeCount = 0;
    int interPerLevel = kInterPerLevel;
    int firstInterAdLevel = kFirstInterAdLevel;
    float durTime = kInterAdDelay;

    void GoGame();
    void GoHomeClick();
    void NextLevel();
    void EnterGame();
    void DealVictory();
    void DealInterAdData(std::function<void()> act);
    void NoThanks();
    void KnifeMissNoThanks();
    void HideOtherKinfe();
    void DealShowPanel();
    void ControlSreenAni();
    void ShowWorldHeroPanel(std::function<void()> act);
    void OnApplicationQuit() override;

protected:
    void OnStart() override;

private:
    void PlayCameraAudio();
};

DESCRIBE_SHARED(ButControlMgr, _audioSources, _kinfeMissObj, _levelComp, gm, mixerScript, isGoHome, timeCount,
                interPerLevel, firstInterAdLevel, durTime, GoGame, GoHomeClick, NextLevel, EnterGame, DealVictory,
                DealInterAdData, NoThanks, KnifeMissNoThanks, HideOtherKinfe, DealShowPanel, ControlSreenAni,
                ShowWorldHeroPanel, OnApplicationQuit, OnStart, PlayCameraAudio)
