#pragma once
// Stand-ins for the bars' classes that the manager reaches by name, keeping what they were asked,
// and the real toast tip, which keeps what it was asked to show.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/PopTip.h"
#include "game/webservices/ConfigRecords.h"

class PopManager : public engine::Component {
    DESCRIBED(PopManager, engine::Component)
public:
    static inline std::vector<XishuData> BeiList;
    static inline int BeiLv = -1;
    static inline std::vector<float> slider;
    static void SetSlider(float value) { slider.push_back(value); }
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

DESCRIBE(PopManager, BeiList, BeiLv, SetSlider)
