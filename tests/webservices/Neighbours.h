#pragma once
// Stand-ins for the panels' and bars' classes that the manager reaches by name, keeping what
// they were asked.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/webservices/ConfigRecords.h"

class PopManager : public engine::Component {
    DESCRIBED(PopManager, engine::Component)
public:
    static inline std::vector<XishuData> BeiList;
    static inline int BeiLv = -1;
    static inline std::vector<float> slider;
    static void SetSlider(float value) { slider.push_back(value); }
};

class PopTip : public engine::Component {
    DESCRIBED(PopTip, engine::Component)
public:
    static inline std::vector<std::string> shown;
    static void ShowPop(const std::string& text) { shown.push_back(text); }
};

DESCRIBE(PopManager, BeiList, BeiLv, SetSlider)
DESCRIBE(PopTip, ShowPop)
