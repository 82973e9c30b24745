#pragma once
// Frames of exactly 1/60 s on an empty scene, as the game runs with no window.
#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;
    void SetUp() override {
        engine::InstallPhysics();
        engine::InstallRoutines();
    }
    void TearDown() override { engine::Scene::Current().Clear(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Scene::Current().Frame(kFrame);
    }
    // Frames until `steps` more physics steps have run.
    void Steps(int steps) {
        int64_t until = engine::Physics2D::StepCount() + steps;
        while (engine::Physics2D::StepCount() < until) engine::Scene::Current().Frame(kFrame);
    }
};
