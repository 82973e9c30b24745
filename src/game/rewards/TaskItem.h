#pragma once
// One row of the red-packet task panel: a red packet's amount, its progress and the one action
// button whose meaning follows the row's server status (locked, current, waiting, withdrawable).
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"

struct HBData;
class TaskMg;

class TaskItem : public engine::Component {
    DESCRIBED(TaskItem, engine::Component)
public:
    // Statuses of a red packet as the server sends them.
    static constexpr int kLocked = -1;
    static constexpr int kWaiting = 1;
    static constexpr int kComplete = 2;
    static constexpr int kWithdrawn = 3;
    static constexpr int kCurrent = 5;
    static constexpr int kSignInComplete = 6;
    // Videos a day that the task rows and the wallet share.
    static constexpr int kDailyVideoCap = 40;

    engine::Ref<engine::Slider> _finSlider;
    std::vector<engine::Ref<engine::Sprite>> _btBg;   // [0] plain, [1] active
    std::vector<engine::Ref<engine::Sprite>> _txtBg;  // [0] plain, [1] active
    engine::Ref<engine::Text> _moneyTxt;
    engine::Ref<engine::Text> _jinDuTxt;
    engine::Ref<engine::Text> _friendDes;
    engine::Ref<engine::Text> _timeTxt;
    engine::Ref<engine::SceneObject> _maskBg;
    engine::Ref<engine::SceneObject> _corButObj;
    engine::Ref<engine::SceneObject> _tipButObj;
    engine::Ref<engine::SceneObject> _friendTxtObj;
    engine::Ref<engine::SceneObject> _fingerTipObj;
    engine::Ref<engine::Image> _corButImg;
    engine::Ref<engine::Image> _tipImg;
    engine::Ref<engine::Button> _corBut;
    int _status = 0;
    int _hongbaoid = 0;
    int _task_sign = 0;
    int _task_level = 0;
    std::string _task_progress;
    engine::Ref<TaskMg> _taskMg;
    std::string _adTip = "恭喜获得提现进度";
    int _sliderValue = 0;
    int _targetValue = 0;
    float _timeCount = 0;
    int _kuoDaBL = 100000;
    float intervalTime = 5;
    std::string tipStr = "正在加载视频，请稍等…";

    int HongBaoId() const { return _hongbaoid; }

    void SetData(const HBData& data, TaskMg* panel);
    void ButClick();
    void ControlFingerTipObj(bool show);
    void JinDuSliderUpdate();
    void ClickTipBut();
    void SwitchState();
    engine::Routine RecoverClick();
    void SetIntervalTime(std::function<void()> act);
    void UpdateHbTaskCallBack(const std::string& str);
    // The row that follows a finished task takes over as the current one.
    void BecomeCurrent();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void PlainLook();
    void ActiveLook();
    void WatchVideo();
    void StopProgressAnimation();
    void AnimateProgressTo(int target, float seconds, std::function<void()> done);
    void ShowProgress(float percent, const std::string& text);
    engine::Routine CoolDown();
    float ProgressPercent() const;
    engine::Tween progressTween_;
    bool animating_ = false;  // JinDuSliderUpdate is a per-frame callback meanwhile
    engine::RoutineId coolDown_ = 0;
};

DESCRIBE_SHARED(TaskItem, _finSlider, _btBg, _txtBg, _moneyTxt, _jinDuTxt, _friendDes, _timeTxt, _maskBg, _corButObj,
                _tipButObj, _friendTxtObj, _fingerTipObj, _corButImg, _tipImg, _corBut, _status, _hongbaoid, _task_sign,
                _task_level, _task_progress, _taskMg, _adTip, _sliderValue, _targetValue, _timeCount, _kuoDaBL,
                intervalTime, tipStr, HongBaoId, ButClick, ControlFingerTipObj, JinDuSliderUpdate, ClickTipBut,
                SwitchState, RecoverClick, UpdateHbTaskCallBack, BecomeCurrent)
