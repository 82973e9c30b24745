/*
 * Runs the countdown. CallStart sets the remaining time and starts it, OnUpdate drains it, sounds
 * the warning and ends the game, and StopProcess halts it while keeping timeRun for a later
 * CallStart. The flag playAudio lets the warning start once per run, and timePause tells the next
 * run whether to resume a paused sound.
 */
#include "game/gameplay/TimerController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "engine/widgets/Image.h"
#include "game/core/Modules.h"
#include "game/webservices/AdController.h"

engine::AudioSource* TimerController::Warning() const {
    return gameObject().GetComponent<engine::AudioSource>();
}

void TimerController::ShowBar() {
    if (timeProcess) timeProcess->fillAmount = timeMax > 0 ? timeRun / timeMax : 0;
}

void TimerController::CallStart(float percentTime) {
    // The larger fraction wins, so a restart never shortens the time left: with 30 of 150 seconds
    // left, 0.5 raises it to 75 while 0.1 leaves it at 30.
    float fraction = std::max(percentTime, timeMax > 0 ? timeRun / timeMax : 0);
    timeRun = timeMax * fraction;
    ShowBar();
    timeStart = true;
    playAudio = false;
    // The sound cannot be moved to a position: a paused one goes on from where it stopped once the
    // warning is due again (OnUpdate).
}

void TimerController::StopProcess() {
    timeStart = false;
    auto* warning = Warning();
    if (warning && warning->isPlaying()) {
        warning->Pause();
        // OnUpdate resumes the sound only for a value above 0, hence the small floor when the
        // pause comes right at the threshold.
        timePause = std::max(timePlayAudio - timeRun, 0.001f);
    } else {
        timePause = 0;
    }
}

void TimerController::OnUpdate() {
    if (!timeStart) return;
    timeRun -= engine::Time::deltaTime();
    if (timeRun <= timePlayAudio && !playAudio) {
        playAudio = true;
        auto* warning = Warning();
        if (warning && timePause > 0 && warning->isPaused())
            warning->UnPause();
        else if (warning && !warning->isPlaying())
            warning->Play();
    }
    if (timeRun <= 0) {
        Modules::isGameOver = true;
        engine::Timers::Invoke(this, "CallRewardVideo", kVideoDelay);
        timeRun = 0;
        // Stops the countdown, so the game over and the delayed video are triggered once per run.
        timeStart = false;
    }
    ShowBar();
}

void TimerController::CallRewardVideo() {
    if (auto* ad = engine::Scene::Current().FindObjectOfType<AdController>()) ad->showRewardVideo();
}

DEFINE_DESCRIPTION(TimerController)
