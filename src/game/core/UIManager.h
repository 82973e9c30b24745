#pragma once
// Panels loaded by name from "UI/" onto three layers of one canvas that survives scene loads.
#include <functional>
#include <map>
#include <string>

#include "engine/scene/SceneObject.h"
#include "game/core/BaseManager.h"
#include "game/core/BasePanel.h"

enum class E_UI_Layer { Bot = 0, Mit = 1, Top = 2 };

class UIManager : public BaseManager<UIManager> {
public:
    // Loads the canvas "UI/Canvas" (children "bot", "mid", "top") and "UI/EventSystem".
    UIManager();

    std::map<std::string, engine::Ref<BasePanel>> panelDic;
    engine::Ref<engine::Transform> bot;
    engine::Ref<engine::Transform> mid;
    engine::Ref<engine::Transform> top;

    // A shown panel is shown again (ShowMe) and handed to `callback`; another is loaded, placed on
    // its layer filling it, handed to `callback` and then kept.
    template <class T>
    void ShowPanel(const std::string& panelName, E_UI_Layer layer = E_UI_Layer::Mit,
                   std::function<void(T*)> callback = {}) {
        Show(panelName, layer, [callback = std::move(callback)](BasePanel* panel) {
            if (callback) callback(dynamic_cast<T*>(panel));
        });
    }
    void HidePanel(const std::string& panelName);

private:
    void Show(const std::string& panelName, E_UI_Layer layer, std::function<void(BasePanel*)> callback);
    engine::Transform* LayerOf(E_UI_Layer layer) const;
};
