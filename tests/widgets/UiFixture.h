#pragma once
// An overlay canvas on a headless 540 x 960 view (screen pixels are half canvas pixels), with helpers
// to make user-interface objects and to tap them.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/UiWalk.h"
#include "engine/widgets/Widgets.h"
#include "engine/window/Input.h"
#include "engine/window/Window.h"

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Window::Options o;
        o.headless = true;
        o.viewWidth = 540;
        o.viewHeight = 960;
        std::string error;
        ASSERT_TRUE(engine::Window::Open(o, &error)) << error;
        engine::Widgets::Install();
        engine::Input::Reset();
        engine::EventSystem::Reset();
        canvas = &engine::SceneObject::Create("Canvas", true);
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::Scene::Current().Clear();
        engine::Window::Close();
    }
    // A rectangle at `pos` (canvas pixels from the parent's centre) of `size`.
    engine::SceneObject& Box(const char* name, engine::Vec2 pos, engine::Vec2 size,
                             engine::SceneObject* parent = nullptr) {
        auto& o = engine::SceneObject::Create(name, true);
        o.transform().SetParent(&(parent ? parent : canvas)->transform(), false);
        o.rectTransform()->anchoredPosition = pos;
        o.rectTransform()->sizeDelta = size;
        o.rectTransform()->Touch();
        return o;
    }
    static engine::Vec2 ScreenOf(engine::Vec2 canvasPos) {
        return engine::Vec2(270, 480) + canvasPos * 0.5f;  // from the canvas centre
    }
    static void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine::Window::BeginFrame();
            engine::Input::BeginFrame();
            engine::Scene::Current().Frame(1.0f / 60);
        }
    }
    static void Tap(engine::Vec2 canvasPos) {
        engine::Input::InjectTap(ScreenOf(canvasPos));
        Frame(2);
    }
    engine::SceneObject* canvas = nullptr;
};
