#pragma once
// The three-knife panel: its unlock button asks for the rewarded video, its close button paces an
// interstitial and closes the panel.
#include "engine/scene/SceneObject.h"
#include "engine/script/Hotfix.h"

class ThreeKnifePanel : public engine::Component {
    PATCHABLE(ThreeKnifePanel, engine::Component)
public:
    static constexpr int kInterstitialRule = 4;

    ThreeKnifePanel();
    void AddKnifeClick();
    void CloseThreeKnifePanel();
};

DESCRIBE_SHARED(ThreeKnifePanel, AddKnifeClick, CloseThreeKnifePanel)
