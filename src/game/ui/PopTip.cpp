/*
 * Puts a message in one shared box and takes it away by timer. Both show methods go through the
 * same helper, which raises the tip, replaces the timer passed to it and returns the new one for
 * the caller to store. The completion timer at the end works apart from the box.
 */
#include "game/ui/PopTip.h"

#include "engine/time/Tweens.h"
#include "game/core/Modules.h"

void PopTip::OnEnable() {
    HOTFIX(OnEnable);
    timeCount = 0;
}

namespace {

// Shows the text, replacing the pending timer of its kind: the newest timer hides the box.
engine::Tween ShowFor(PopTip& tip, const std::string& text, engine::Tween& pending, float seconds) {
    // Drawn above every panel of its canvas.
    tip.transform().SetAsLastSibling();
    // Without this the earlier message's timer would cut the new one short: a second ShowPop 1.0 s
    // after the first would vanish at 1.6 s instead of 2.6 s.
    pending.Kill();
    if (tip._popTip) tip._popTip->SetActive(true);
    if (tip._tipTxt) tip._tipTxt->text = text;
    engine::Ref<PopTip> self(&tip);
    engine::Tween timer = engine::Tweens::To(&tip, tip.timeCount, 1, seconds);
    // The tip can be destroyed before the timer ends, so the completion tests its reference first.
    timer.OnComplete([self] {
        if (self && self->_popTip) self->_popTip->SetActive(false);
    });
    return timer;
}

}  // namespace

void PopTip::ShowPop(const std::string& tipTxt) {
    HOTFIX(ShowPop, tipTxt);
    _popTween = ShowFor(*this, tipTxt, _popTween, kShowSeconds);
}

void PopTip::ShowPopTime(const std::string& tipTxt, float durTime) {
    HOTFIX(ShowPopTime, tipTxt, durTime);
    _popTimeTween = ShowFor(*this, tipTxt, _popTimeTween, durTime);
}

void PopTip::DealData(const std::string& changeKey, int changeValue, int changeTime) {
    HOTFIX(DealData, changeKey, changeValue, changeTime);
    changKey = changeKey;
    this->changeValue = changeValue;
    this->changeTime = changeTime;
}

void PopTip::TweenControl(const std::string& changeKey, int changeValue, int changeTime, std::function<void()> act) {
    HOTFIX(TweenControl, changeKey, changeValue, changeTime, act);
    try {
        DealData(changeKey, changeValue, changeTime);
        // The animated value is ignored; what counts is the length and the completion. A later
        // call overwrites the fields set by DealData, but this timer keeps its own copy of act.
        auto timer = engine::Tweens::Value(this, static_cast<float>(changeValue), 1, static_cast<float>(changeTime),
                                           [](float) {});
        timer.OnComplete([act] {
            if (act) act();
        });
    } catch (const std::exception& e) {
        Modules::LogErrorFormat("e == {0}", std::string(e.what()));
        throw;
    }
}

DEFINE_DESCRIPTION(PopTip)
