/*
 * Gets a scene's template through ResMgr and passes it to SwitchTo, which replaces the current
 * scene by a copy of it. The asynchronous path runs as a routine on UpdateHostMgr, so it does not
 * depend on an object of the scene being replaced. In both paths `func` runs only after a
 * successful switch.
 */
#include "game/core/SceneMgr.h"

#include <algorithm>
#include <memory>

#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/core/EventCenter.h"
#include "game/core/ResMgr.h"
#include "game/core/UpdateHostMgr.h"

namespace {

// Replaces the scene by a copy of the template `scene`; false when there is no such scene.
bool SwitchTo(const engine::Ref<engine::Template>& scene, const std::string& name) {
    if (!scene) {
        engine::Log::Error("SceneMgr: no scene " + name);
        return false;
    }
    engine::Template* t = scene.Get();
    engine::Scene::Current().LoadScene([t] { engine::Scene::Current().Instantiate(t->Root()); });
    return true;
}

}  // namespace

void SceneMgr::LoadScene(const std::string& name, std::function<void()> func) {
    if (!SwitchTo(ResMgr::GetInstance().Load<engine::Template>(name), name)) return;
    if (func) func();
}

void SceneMgr::LoadSceneAsyn(const std::string& name, std::function<void()> func) {
    UpdateHostMgr::GetInstance().StartRoutine(ReallyLoadSceneAsyn(name, std::move(func)));
}

engine::Routine SceneMgr::ReallyLoadSceneAsyn(std::string name, std::function<void()> func) {
    auto loaded =
        std::make_shared<engine::Ref<engine::Template>>(ResMgr::GetInstance().LoadFromOpen<engine::Template>(name));
    // A template from an open bundle sets this at once, so the loop is skipped and no "Loading"
    // event is sent.
    auto done = std::make_shared<bool>(static_cast<bool>(*loaded));
    ResMgr::Progress progress;
    if (!*done) {
        // A missing scene arrives as an empty reference and still sets `done`, so the loop ends
        // and SwitchTo logs the error.
        progress =
            ResMgr::GetInstance().LoadAsync<engine::Template>(name, [loaded, done](engine::Ref<engine::Template> t) {
                *loaded = t;
                *done = true;
            });
    }
    // The progress of the scene's bundle and those it depends on; it never goes back.
    float shown = 0.0f;
    // Readings of 0.2, 0.5 and 0.4 are sent as 0.2, 0.5 and 0.5. No event follows completion, so
    // listeners cannot count on a final 1.
    while (!*done) {
        shown = std::max(shown, progress.Value());
        ProjectBase::EventCenter::GetInstance().EventTrigger<float>("Loading", shown);
        co_await engine::NextFrame();
    }
    if (!SwitchTo(*loaded, name)) co_return;
    if (func) func();
}
