#pragma once
// The real red-packet bar and toast tip, patched to keep what they were asked.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/rewards/PopManager.h"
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
