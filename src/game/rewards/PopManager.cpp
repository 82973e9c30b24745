/*
 * Moves the red-packet bar and runs its effects. Changes come in through Spawn and TxtTween for a
 * cut, or as percents through SetSlider, AdTween and OtherTween. All but SetSlider end in
 * ValueSliderChange, which sets the slider at once and lets _sliderValue run up to the new figure,
 * while OnUpdate turns that figure into the text. Value_level holds the level's own share apart
 * from the slider. OnCreate finds the widgets in the play screen, and OnStart then fills them.
 */
#include "game/rewards/PopManager.h"

#include <cmath>

#include "engine/storage/Settings.h"
#include "engine/time/Tweens.h"
#include "game/core/Modules.h"
#include "game/core/ObjectPoolCtrl.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PlayRules.h"
#include "game/gameplay/PlayScreen.h"
#include "game/rewards/BarNumbers.h"
#include "game/ui/BtnGroup.h"
#include "game/webservices/DataManager.h"

namespace {

// A percent that is no number leaves the bar and its text as they are: the bar and the level's
// share, which is sent to the server, only ever hold finite values.
void RefuseNonFinite(const char* operation) {
    Modules::LogErrorFormat("{0}: the percent is no number", std::string(operation));
}

// Children of the play screen's withdrawal background that carry the bar.
constexpr int kBarSliderChild = 1;
// Both numbers are positions among the background's children, so reordering those in the scene
// breaks the lookup in OnCreate.
constexpr int kBarTextChild = 2;

// The effect pools: key, copies made in advance, most idle copies kept.
struct PoolSpec {
    const char* key;
    int prefill;
    int max;
};
constexpr PoolSpec kImgPool{"ImgObj", 10, 48};
constexpr PoolSpec kPopQiePool{"PopQieObj", 5, 5};
constexpr PoolSpec kAtListScorePool{"AtListScoreObj", 1, 2};
constexpr PoolSpec kBubblePool{"BubbleRewardScoreObj", 1, 2};

// The red-packet tutorial: the first level of a new player in the red-packet edition.
bool InGuide() {
    // All three must hold: no "Guide" entry saved yet, level count 1, and the red-packet edition.
    // Any saved "Guide" value, even 0, ends it.
    return !engine::Settings::HasKey("Guide") && engine::Settings::GetInt("LevCount", 0) == 1 && Modules::isHbVersion;
}

float Round5(float value) {
    return static_cast<float>(BarNumbers::RoundHalfEven(static_cast<double>(value), PopManager::kBarDecimals));
}

}  // namespace

PopManager::PopManager() {
    HOTFIX_CTOR();
}

void PopManager::OnCreate() {
    HOTFIX(OnCreate);
    // Runs before the early return below, so the base class does its part even when there is no
    // play screen.
    SingletonOne<PopManager>::OnCreate();
    Fruit::GameManager* screen = PlayRules::Gm().Get();
    gm = screen;
    if (!screen) return;
    engine::SceneObject* txBg = screen->_txBgObj.Get();
    if (engine::SceneObject* text = PlayScreen::Child(txBg, kBarTextChild))
        _sliderValueTxt = text->GetComponent<engine::Text>();
    if (engine::SceneObject* slider = PlayScreen::Child(txBg, kBarSliderChild))
        _hbSlider = slider->GetComponent<engine::Slider>();
    if (engine::SceneObject* group = screen->_btnGroupObj.Get())
        if (auto* buttons = group->GetComponent<BtnGroup>()) _endGoldIconPosTrans = buttons->_endGoldIconPosTrans;
    _offLineHbEndTrans = screen->_offLineHbEndTrans;
}

void PopManager::OnStart() {
    HOTFIX(OnStart);
    auto* holder = gameObject().GetComponent<ObjectPoolCtrl>();
    // A pool holder already placed on this object is used again; one is added only when none is
    // there.
    if (!holder) holder = &gameObject().AddComponent<ObjectPoolCtrl>();
    ObjectPoolCtrl::m_Instance(holder);
    for (auto [spec, prototype] :
         {std::pair{kImgPool, imgObj}, std::pair{kPopQiePool, _popQieObj}, std::pair{kAtListScorePool, _atListScoreObj},
          std::pair{kBubblePool, _bubbleRewardScoreObj}})
        ObjectPoolCtrl::AddEntry(spec.key, prototype.Get(), spec.prefill, spec.max);
    if (_hbSlider) _hbSlider->SetValue(engine::Settings::GetFloat("HBSlider", 0));
    int tickets = DataManager::Instance ? DataManager::Instance->FruitTotalMoney : 0;
    if (_sliderValueTxt) _sliderValueTxt->text = std::to_string(tickets);
    _sliderValue = tickets;
    startPos = transform().position();
    if (coinImage) {
        coinImage->gameObject().SetActive(false);
        // The picture is kept although its object is hidden; the coin image serves as a source
        // here, not as something shown.
        sprite = coinImage->sprite;
    }
}

void PopManager::OnUpdate() {
    HOTFIX(OnUpdate);
    // Without an active red packet the text is left alone, so the ticket count written by OnStart
    // stays.
    if (!Modules::isHaveHb || !_sliderValueTxt || !_hbSlider) return;
    if (_hbSlider->value == 1.0f) {
        _sliderValueTxt->text = "100%";
        return;
    }
    // _sliderValue counts thousandths of a percent: 45678 becomes 45.678 and is shown as "45.68%".
    double shown = BarNumbers::RoundHalfEven(_sliderValue * 0.001, 2);
    _sliderValueTxt->text = BarNumbers::Fixed2(shown, BarNumbers::kDoubleDigits) + "%";
}

void PopManager::Spawn(engine::Transform* trans) {
    HOTFIX(Spawn, trans);
    engine::StartRoutine(this, IconFlight(trans));
    // The icon flies in any case; only the bar's step is skipped when the bar is missing or full,
    // or when no red packet is active.
    if (!_hbSlider || _hbSlider->value == 1.0f || !Modules::isHaveHb) return;
    TxtTween();
}

// Adds one cut to the bar. The same step is worked out three ways: _targetValue for the running
// text, Value_level for the level's share, and newValue for the slider. Change them together, or
// the text and the bar drift apart.
void PopManager::TxtTween() {
    HOTFIX(TxtTween);
    float v = _hbSlider ? _hbSlider->value : 0.0f;
    float scale = static_cast<float>(_kuoDaBL);
    float newValue = 0;
    if (InGuide()) {
        _targetValue = BarNumbers::Truncate(v * scale + scale * kGuideStep);
        Value_level += kGuideStep;
        newValue = Round5(v + kGuideStep);
    } else {
        float d = Modules::hb_num * static_cast<float>(BeiLv);
        // No active amount or no multiplier: a cut has no share of the red packet.
        if (d == 0.0f) return;
        // With hb_num 50 and BeiLv 4, d is 200, so one cut is worth 0.005 of the bar; at a scale
        // of 100000 that is 500 units, shown as half a percent.
        _targetValue = BarNumbers::Truncate(v * scale + scale / d);
        // Tickets grow only on this branch; a tutorial cut moves the bar alone.
        if (DataManager* data = DataManager::Instance.Get())
            data->SetFruitTotalMoney(data->FruitTotalMoney + data->FruitMoney);
        float share = 1.0f / d;
        Value_level += Round5(share);
        newValue = Round5(v + share);
    }
    ValueSliderChange(newValue, _targetValue);
}

// Sets bar, text and _sliderValue at once, without a tween; 25 puts the slider at 0.25.
// Value_level is not touched.
void PopManager::SetSlider(float percent) {
    HOTFIX(SetSlider, percent);
    if (!std::isfinite(percent)) return RefuseNonFinite("SetSlider");
    if (!_hbSlider) return;
    _hbSlider->SetValue(percent / 100.0f);
    // Read back instead of computed again, so the text and _sliderValue follow what the slider
    // really holds.
    float v = _hbSlider->value;
    if (_sliderValueTxt) _sliderValueTxt->text = BarNumbers::Fixed2(v * 100.0f) + "%";
    _sliderValue = static_cast<int>(std::nearbyint(v * static_cast<float>(_kuoDaBL)));
}

void PopManager::AdTween(float percent) {
    HOTFIX(AdTween, percent);
    if (!std::isfinite(percent)) return RefuseNonFinite("AdTween");
    float scale = static_cast<float>(_kuoDaBL);
    // Starts from the level's share, not from the slider: with Value_level 0.2, a percent of 5
    // puts the bar at 0.25 wherever it stood. Value_level itself stays 0.2.
    _targetValue = BarNumbers::Truncate(scale * percent / 100.0f + Value_level * scale);
    ValueSliderChange(Round5(percent / 100.0f + Value_level), _targetValue);
}

void PopManager::OtherTween(float percent) {
    HOTFIX(OtherTween, percent);
    if (!std::isfinite(percent)) return RefuseNonFinite("OtherTween");
    // Unlike AdTween, this adds to what the slider shows now: a bar at 0.4 and a percent of 5 give
    // 0.45.
    float v = _hbSlider ? _hbSlider->value : 0.0f;
    float scale = static_cast<float>(_kuoDaBL);
    _targetValue = BarNumbers::Truncate(v * scale + scale * percent / 100.0f);
    ValueSliderChange(Round5(percent / 100.0f + v), _targetValue);
}

void PopManager::SetValueLevel(int value) {
    HOTFIX(SetValueLevel, value);
    Value_level = static_cast<float>(value);
}

// The slider jumps to its value at once. The figure follows in a chain: the text grows for 0.1 s,
// _sliderValue counts to the target for 0.5 s, then the text shrinks for 0.1 s. No text is written
// here; OnUpdate does that from _sliderValue.
void PopManager::ValueSliderChange(float value, int target) {
    HOTFIX(ValueSliderChange, value, target);
    if (_hbSlider) _hbSlider->SetValue(value);
    // With no text to animate, the figure goes straight to its target, so later steps still start
    // from the right number.
    if (!_sliderValueTxt) {
        _sliderValue = target;
        return;
    }
    engine::Ref<engine::Transform> text = &_sliderValueTxt->transform();
    engine::Ref<PopManager> self = this;
    // Each call runs its own chain; the last one to write the shown integer wins.
    engine::Tweens::Scale(text.Get(), engine::Vec3(1.2f), 0.1f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, text, target] {
            if (!self) return;
            // The start figure is read only now, after the growing step, so a count begins from
            // whatever an earlier chain has reached by then.
            engine::Tweens::Value(self.Get(), static_cast<float>(self->_sliderValue), static_cast<float>(target), 0.5f,
                                  [self](float x) {
                                      if (self) self->_sliderValue = static_cast<int>(std::nearbyint(x));
                                  })
                .SetEase(engine::Ease::Linear)
                .OnComplete([text] {
                    if (text) engine::Tweens::Scale(text.Get(), engine::Vec3(0.9f), 0.1f).SetEase(engine::Ease::Linear);
                });
        });
}

DEFINE_DESCRIPTION(PopManager)
