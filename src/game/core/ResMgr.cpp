/*
 * Asks a replaceable source for a resource, falls back to the bundle manager of the current scene,
 * and turns the find into what the caller receives. LoadObject does this within one call and
 * LoadRoutine across frames, both through Find, AssetNameOf and Made. For a scene object, Find
 * asks for its template and Made instantiates the template's root. The routine reports through a
 * state object that it shares with the caller's Progress.
 */
#include "game/core/ResMgr.h"

#include <algorithm>

#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/storage/Bundle.h"
#include "game/content/AssetBundleInfo.h"
#include "game/content/AssetBundleLoader.h"
#include "game/content/AssetBundleManager.h"
#include "game/core/UpdateHostMgr.h"

namespace {

ResMgr::Source& CurrentSource() {
    // A function-local static is built on first use, so SetSource and Find work even during static
    // initialisation.
    static ResMgr::Source source = [](const std::string& name, const std::type_info& type) {
        return engine::storage::Bundle::FindLoaded(name, type);
    };
    return source;
}

bool IsSceneObject(const std::type_info& type) {
    return type == typeid(engine::SceneObject);
}

// Scene objects and the templates they are copied from live in the templates' bundles.
bool IsTemplated(const std::type_info& type) {
    return IsSceneObject(type) || type == typeid(engine::Template);
}

}  // namespace

void ResMgr::SetSource(Source source) {
    CurrentSource() = std::move(source);
}

std::string ResMgr::AssetNameOf(const std::string& name, const std::type_info& type) {
    if (!IsTemplated(type)) return name;
    // As a scene object, "UI/Main" becomes "Assets.BundleMaker.Prefab.UI.Main.prefab"; a type that
    // is not templated keeps its name unchanged.
    std::string dotted = name;
    std::replace(dotted.begin(), dotted.end(), '/', '.');
    return "Assets.BundleMaker.Prefab." + dotted + ".prefab";
}

std::shared_ptr<engine::Object> ResMgr::Find(const std::string& name, const std::type_info& type) {
    if (!CurrentSource()) return nullptr;
    return CurrentSource()(name, IsSceneObject(type) ? typeid(engine::Template) : type);
}

engine::Object* ResMgr::Made(engine::Object* found, const std::type_info& type) {
    if (!found) return nullptr;
    if (!IsSceneObject(type)) return found;
    // A source can return any object, so one that is not a template gives none here.
    auto* tmpl = dynamic_cast<engine::Template*>(found);
    if (!tmpl) return nullptr;
    return &engine::Scene::Current().Instantiate(tmpl->Root());
}

engine::Object* ResMgr::LoadObject(const std::string& name, const std::type_info& type, bool openBundle) {
    std::shared_ptr<engine::Object> found = Find(name, type);
    // With `openBundle` false a miss ends here as null, with no bundle opened and no warning
    // logged.
    if (found || !openBundle) return Made(found.get(), type);
    // Not in an open bundle: open its bundle, and what that depends on, now.
    auto* manager = engine::Scene::Current().FindObjectOfType<game::bundlekit::AssetBundleManager>();
    if (!manager) return nullptr;
    std::shared_ptr<game::bundlekit::AssetBundleInfo> info = manager->LoadSync(AssetNameOf(name, type));
    engine::Object* made = Made(info ? info->mainObject().Get() : nullptr, type);
    if (!made) engine::Log::Warning("ResMgr: no resource " + name);
    // A copy keeps its bundle loaded for as long as it lives.
    if (made && info && IsSceneObject(type)) info->Retain(made);
    return made;
}

float ResMgr::Progress::Value() const {
    if (state_->done) return 1.0f;
    // Reads 0 until the routine has stored a loader, and stays 0 until done when no bundle has to
    // be loaded.
    return state_->loader ? state_->loader->Progress() : 0.0f;
}

ResMgr::Progress ResMgr::StartLoad(const std::string& name, const std::type_info& type,
                                   std::function<void(engine::Ref<engine::Object>)> done) {
    Progress progress;
    // The routine outlives this call, so it takes `name` by value; the address of `type` can be
    // kept because typeid objects last until the program ends.
    UpdateHostMgr::GetInstance().StartRoutine(LoadRoutine(name, &type, std::move(done), progress.state_));
    return progress;
}

engine::Routine ResMgr::LoadRoutine(std::string name, const std::type_info* type,
                                    std::function<void(engine::Ref<engine::Object>)> done,
                                    std::shared_ptr<Progress::State> progress) {
    // Suspending first keeps `done` from running inside the LoadAsync call, even when the resource
    // is already open.
    co_await engine::NextFrame();
    std::shared_ptr<engine::Object> found = Find(name, *type);
    engine::Object* resource = found.get();
    using Info = std::shared_ptr<game::bundlekit::AssetBundleInfo>;
    // Held by shared pointer because the manager's callback captures it and may run while this
    // routine is suspended.
    auto info = std::make_shared<Info>();
    auto* manager = engine::Scene::Current().FindObjectOfType<game::bundlekit::AssetBundleManager>();
    if (!resource && manager) {
        auto arrived = std::make_shared<bool>(false);
        progress->loader = manager->Load(AssetNameOf(name, *type), [arrived, info](const Info& loaded) {
            *info = loaded;
            *arrived = true;
        });
        // The callback writes `info` before `arrived`, so the result is complete once the flag
        // reads true. A failed load also has to call back, or this wait does not end.
        engine::WaitUntil wait{[arrived] { return *arrived; }};
        co_await wait;
        if (*info) resource = (*info)->mainObject().Get();
    }
    engine::Object* made = Made(resource, *type);
    if (!made) engine::Log::Warning("ResMgr: no resource " + name);
    // A copy keeps its bundle loaded for as long as it lives.
    if (made && *info && IsSceneObject(*type)) (*info)->Retain(made);
    // The state can outlive the load in the caller's Progress, so the loader is let go here.
    // `done` is set before the callback, which therefore reads a progress of 1.
    progress->loader.reset();
    progress->done = true;
    if (done) done(engine::Ref<engine::Object>(made));
}
