#pragma once
// The lucky red packet: an amount in yuan with a 3-2-1 countdown before its close button shows.
#include <string>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

class LuckRedPackageControl : public engine::Component {
    DESCRIBED(LuckRedPackageControl, engine::Component)
public:
    static constexpr int kCountDownSeconds = 3;

    engine::Ref<engine::Text> GetRedPackageTxt;
    engine::Ref<engine::Button> CloseBtn;
    engine::Ref<engine::Text> TimeTxt;

    void Show(const std::string& amount);
    void ShowBtn();
    void Hide();

private:
    engine::Routine CountDown();
};

DESCRIBE_SHARED(LuckRedPackageControl, GetRedPackageTxt, CloseBtn, TimeTxt, Show, ShowBtn, Hide)
