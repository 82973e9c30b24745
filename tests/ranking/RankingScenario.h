#pragma once
// The game against the stand-in web API and score server, started by the test at a chosen moment;
// the clock of both sides then moves with game time, so that countdowns meet the server's times.
#include <regex>

#include "../scenario/Scenario.h"

namespace ranking {

class RankingScenario : public scenario::GameScenario {
protected:
    RankingScenario() {
        startInSetUp = false;
        scoreServer = true;
        followGameTime = true;
        videoSeconds = 0.2;
    }
    // The game's start after the engine's, at `start`.
    void Start(std::chrono::sys_seconds start, const std::function<std::string(std::string)>& rulesEdit = {}) {
        GameScenario::Start(start, rulesEdit);
        ASSERT_TRUE(StartGame());
    }
};

}  // namespace ranking
