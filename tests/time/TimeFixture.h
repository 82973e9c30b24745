#pragma once
// Frames of exactly 1/60 s on an empty scene, as the game runs with no window.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

class TimeTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;
    void SetUp() override { engine::InstallRoutines(); }
    void TearDown() override { engine::Scene::Current().Clear(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Scene::Current().Frame(kFrame);
    }
    // Runs frames until `seconds` of game time have passed since now.
    void Seconds(double seconds) {
        double until = engine::Time::time() + seconds - 1e-7;
        while (engine::Time::time() < until) engine::Scene::Current().Frame(kFrame);
    }
};
