#pragma once
// The base of panels that UIManager places: it finds the controls of its object and its active
// descendants by object name, and is shown and hidden through ShowMe and HideMe.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

class BasePanel : public engine::Component {
    DESCRIBED(BasePanel, engine::Component)
public:
    // Object name → its controls (buttons, images, texts, toggles, scroll views, sliders).
    std::map<std::string, std::vector<engine::Ref<engine::Component>>> controlDic;

    virtual void ShowMe() {}
    virtual void HideMe() {}

    // The first control of type T on the object of that name; none when there is none.
    template <class T>
    T* GetControl(const std::string& controlName) const {
        auto it = controlDic.find(controlName);
        if (it == controlDic.end()) return nullptr;
        for (const auto& c : it->second)
            if (auto* t = dynamic_cast<T*>(c.Get())) return t;
        return nullptr;
    }

protected:
    void OnCreate() override;

private:
    template <class T>
    void FindChildrenControl();
};

DESCRIBE_SHARED(BasePanel, ShowMe, HideMe)
