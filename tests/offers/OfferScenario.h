#pragma once
// The game played from its home screen with short videos and interstitials, the host's link dialog
// answered by a tap, and a clock that the scenario moves on by whole days.
#include "../scenario/Scenario.h"
#include "game/gameplay/PlayRules.h"

namespace offers {

class OfferScenario : public scenario::GameScenario {
protected:
    static constexpr double kVideoSeconds = 0.05;

    OfferScenario() {
        playInSetUp = true;
        videoSeconds = interstitialSeconds = kVideoSeconds;
    }

    // The level-end report of a passed level, as the blender cup posts it.
    void PassLevels(int passed) {
        ASSERT_TRUE(DataManager::Instance);
        DataManager::Instance->HttpPost(WebType::UpdateLevel, PlayRules::LevelForm(passed, 0),
                                        PlayRules::LevelSignText(passed, 0));
        Frames(10);
    }
};

}  // namespace offers
