#pragma once
// The level countdown bar: it runs down from timeMax seconds, starts its warning sound when
// timePlayAudio seconds are left, and at 0 ends play and offers a rewarded video.
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"

class TimerController : public engine::Component {
    DESCRIBED(TimerController, engine::Component)
public:
    static constexpr float kVideoDelay = 1.5f;

    engine::Ref<engine::Image> timeProcess;
    float timeMax = 150;
    float timePlayAudio = 10;
    float timeRun = 0;
    bool timeStart = false;
    bool playAudio = false;
    // Where the warning sound stood when it was paused, in seconds of the clip.
    float timePause = 0;

    void CallStart(float percentTime);
    void StopProcess();
    void CallRewardVideo();
    void OnUpdate() override;

private:
    engine::AudioSource* Warning() const;
    void ShowBar();
};

DESCRIBE_SHARED(TimerController, timeProcess, timeMax, timePlayAudio, timeRun, timeStart, playAudio, timePause,
                CallStart, StopProcess, CallRewardVideo)
