/*
 * Keeps UI panels by name and places newly loaded ones on a layer of a shared canvas. The
 * constructor must have found the layers before a panel arrives, as LayerOf hands out what it
 * stored. Show either reuses a live panel at once or loads one and finishes in a callback;
 * HidePanel destroys the panel and forgets its name, so the next Show loads it afresh.
 */
#include "game/core/UIManager.h"

#include "engine/scene/Scene.h"
#include "game/core/ResMgr.h"

namespace {

// Null for a missing object as well as a missing child, so a canvas that failed to load leaves the
// three layers null.
engine::Transform* ChildNamed(engine::SceneObject* obj, const char* name) {
    return obj ? obj->transform().Find(name) : nullptr;
}

}  // namespace

UIManager::UIManager() {
    engine::Ref<engine::SceneObject> canvas = ResMgr::GetInstance().Load<engine::SceneObject>("UI/Canvas");
    if (canvas) canvas->DontDestroyOnLoad();
    bot = ChildNamed(canvas.Get(), "bot");
    mid = ChildNamed(canvas.Get(), "mid");
    top = ChildNamed(canvas.Get(), "top");
    engine::Ref<engine::SceneObject> events = ResMgr::GetInstance().Load<engine::SceneObject>("UI/EventSystem");
    if (events) events->DontDestroyOnLoad();
}

engine::Transform* UIManager::LayerOf(E_UI_Layer layer) const {
    switch (layer) {
        case E_UI_Layer::Top:
            return top.Get();
        case E_UI_Layer::Mit:
            return mid.Get();
        default:
            return bot.Get();
    }
}

void UIManager::Show(const std::string& panelName, E_UI_Layer layer, std::function<void(BasePanel*)> callback) {
    auto it = panelDic.find(panelName);
    // An entry can outlive its panel; the second test sends such a name down the loading path
    // again.
    if (it != panelDic.end() && it->second) {
        it->second->ShowMe();
        if (callback) callback(it->second.Get());
        return;
    }
    ResMgr::GetInstance().LoadAsync<engine::SceneObject>(
        "UI/" + panelName,
        [this, panelName, layer, callback = std::move(callback)](engine::Ref<engine::SceneObject> obj) {
            if (!obj) return;
            obj->transform().SetParent(LayerOf(layer), false);
            obj->transform().SetLocalPosition({0, 0, 0});
            obj->transform().SetLocalScale({1, 1, 1});
            if (engine::RectTransform* rect = obj->rectTransform()) {
                rect->anchoredPosition = {0, 0};
                rect->sizeDelta = {0, 0};
            }
            BasePanel* panel = obj->GetComponent<BasePanel>();
            if (callback) callback(panel);
            panelDic[panelName] = panel;
        });
}

void UIManager::HidePanel(const std::string& panelName) {
    auto it = panelDic.find(panelName);
    if (it == panelDic.end()) return;
    if (it->second) {
        it->second->HideMe();
        engine::Scene::Current().Destroy(&it->second->gameObject());
    }
    // The entry goes even when its panel is already gone.
    panelDic.erase(it);
}
