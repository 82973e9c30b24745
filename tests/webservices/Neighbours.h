#pragma once
// The start-up's loader and panel manager, the real red-packet bar and toast tip, patched to keep
// what they were asked.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameApplication.h"
#include "game/gameplay/GameManager.h"
#include "game/rewards/PopManager.h"
#include "game/ui/PanelManager.h"
#include "game/ui/PopTip.h"
#include "game/webservices/ConfigRecords.h"

// The real red-packet bar with its SetSlider patched to keep what it was asked.
struct BarCalls {
    static inline std::vector<float> slider;
    static PopManager& Place() {
        PopManager& bar = engine::SceneObject::Create("PopManager").AddComponent<PopManager>();
        engine::reflect::SlotOf<&PopManager::SetSlider>.Set([](std::span<const engine::reflect::Value> args) {
            slider.push_back(args.size() > 1 ? static_cast<float>(args[1].AsNumber()) : -1.0f);
            return engine::reflect::ValueList{};
        });
        slider.clear();
        return bar;
    }
};

// The toast tip as the first scene places it, its ShowPop patched to keep what it was asked.
struct Toasts {
    static inline std::vector<std::string> shown;
    static void Place() {
        engine::SceneObject::Create("PopTip").AddComponent<PopTip>();
        engine::reflect::SlotOf<&PopTip::ShowPop>.Set([](std::span<const engine::reflect::Value> args) {
            shown.push_back(args.size() > 1 ? args[1].AsText() : std::string());
            return engine::reflect::ValueList{};
        });
        shown.clear();
    }
};

// What the start-up leaves before the login begins, as far as the web services reach it: the loader
// with its placed panels (none loads further: there are no bundles), the panel manager holding the
// still hidden play-screen controller, and the hidden red-packet bar.
struct Startup {
    static void Place() {
        engine::SceneObject& loader = engine::SceneObject::Create("GameApplication");
        loader.SetActive(false);
        GameApplication::Instance = &loader.AddComponent<GameApplication>();
        engine::SceneObject& panels = engine::SceneObject::Create("PanelManager");
        panels.SetActive(false);
        PanelManager::Instance = &panels.AddComponent<PanelManager>();
        engine::SceneObject& screen = engine::SceneObject::Create("GameManager");
        screen.SetActive(false);
        PanelManager::Instance->_gameManagerObj = &screen;
        PanelManager::Instance->gm = &screen.AddComponent<Fruit::GameManager>();
        engine::SceneObject& bar = engine::SceneObject::Create("PopManager");
        bar.SetActive(false);
        bar.AddComponent<PopManager>();
        Keep("PopManager", bar);
    }
    // A panel that the start-up has placed.
    static void Keep(const std::string& name, engine::SceneObject& panel) {
        GameApplication::Instance->goDic[name] = &panel;
    }
    static PopManager& Bar() { return *GameApplication::Instance->goDic["PopManager"]->GetComponent<PopManager>(); }
};
