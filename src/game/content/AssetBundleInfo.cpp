/*
 * Keeps a bundle's record in use through weakly held owners and a plain count. AddDependency
 * raises the dependency's count and Dispose lowers it again, so a bundle is not unused while a
 * dependent record stands. Once the record is ready, mainObject makes the asset and caches it.
 * isUnused tells when the record may go, and Dispose undoes the links and returns the pooled
 * containers.
 */
#include "game/content/AssetBundleInfo.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/HashSetPool.h"
#include "game/content/ListPool.h"

namespace game::bundlekit {

using engine::Object;
using engine::Ref;
using engine::SceneObject;

AssetBundleInfo::AssetBundleInfo()
    : deps(HashSetPool<std::shared_ptr<AssetBundleInfo>>::Get()),
      depChildren(ListPool<std::string>::Get()),
      references(ListPool<Ref<Object>>::Get()) {}

// Returns the containers of a record that was not disposed; Dispose leaves the pointers null, so
// none goes back twice.
AssetBundleInfo::~AssetBundleInfo() {
    if (deps) HashSetPool<std::shared_ptr<AssetBundleInfo>>::Release(deps);
    if (depChildren) ListPool<std::string>::Release(depChildren);
    if (references) ListPool<Ref<Object>>::Release(references);
}

// The asset is made again if the cached one has been destroyed, as long as the bundle is still
// loaded.
Ref<Object> AssetBundleInfo::mainObject() {
    if ((!_mainObject || !_mainObject->IsAlive()) && _isReady && bundle && bundle->IsLoaded()) {
        std::vector<std::string> names = bundle->AssetNames();
        if (!names.empty()) {
            try {
                _mainObject = bundle->LoadAsset(names.front());
            } catch (const std::exception& e) {
                engine::Log::Error(fmt::format("bundle {}: {}", data ? data->debugName : bundleName, e.what()));
            }
        }
    }
    // From here on a Root bundle's asset comes only from the _mainObject cache, because making it
    // needs a loaded bundle.
    if (data && data->compositeType == AssetBundleExportType::Root) UnloadBundle();
    return Ref<Object>(_mainObject.get());
}

Ref<SceneObject> AssetBundleInfo::Instantiate() {
    Ref<Object> main = mainObject();
    auto* t = dynamic_cast<engine::Template*>(main.Get());
    if (!t) return {};
    SceneObject& clone = engine::Scene::Current().Instantiate(t->Root());
    clone.SetName(t->Root().GetName());
    // The copy holds the bundle until it is destroyed, when its weak reference empties.
    Retain(&clone);
    return Ref<SceneObject>(&clone);
}

Ref<SceneObject> AssetBundleInfo::Instantiate(engine::Vec3 position, float rotation) {
    Ref<SceneObject> clone = Instantiate();
    if (clone) {
        clone->transform().SetPosition(position);
        clone->transform().SetRotationZ(rotation);
    }
    return clone;
}

// Retain comes first, so an invalid user throws before any asset is made.
Ref<Object> AssetBundleInfo::Require(Object* user) {
    Retain(user);
    return mainObject();
}

Ref<Object> AssetBundleInfo::Require(engine::Component* component, bool flag) {
    Object* owner = component;
    if (flag && component && component->IsAlive() && component->Owner()) owner = component->Owner().Get();
    Retain(owner);
    return mainObject();
}

void AssetBundleInfo::Retain(Object* owner) {
    if (!owner || !owner->IsAlive()) throw std::invalid_argument("Please set the user!");
    if (!references) return;  // disposed
    // An owner is listed once however often it retains, so a single Release removes it.
    for (const auto& r : *references)
        if (r.Get() == owner) return;
    references->emplace_back(owner);
}

void AssetBundleInfo::Release(Object* owner) {
    if (!references) return;
    auto it =
        std::find_if(references->begin(), references->end(), [&](const Ref<Object>& r) { return r.Get() == owner; });
    if (it != references->end()) references->erase(it);
}

// A repeated target is not counted again, which matches the single decrement per dependency in
// Dispose.
void AssetBundleInfo::AddDependency(const std::shared_ptr<AssetBundleInfo>& target) {
    if (!target || !deps || !deps->insert(target).second) return;
    ++target->refCount_;
    if (target->depChildren) target->depChildren->push_back(bundleName);
}

// Restarts the minimum life from now; before the record is ready it does nothing.
void AssetBundleInfo::ResetLifeTime() {
    if (_isReady) _readyTime = static_cast<float>(engine::Time::time());
}

int AssetBundleInfo::UpdateReference() {
    if (!references) return 0;
    std::erase_if(*references, [](const Ref<Object>& r) { return !r; });
    return static_cast<int>(references->size());
}

// The comparison is strict: ready at 10 with a minimum life of 5, the record is still kept at 15
// and unused just after. Owners that are gone are dropped on the way.
bool AssetBundleInfo::isUnused() {
    if (!_isReady) return false;
    if (refCount_ > 0) return false;
    if (UpdateReference() != 0) return false;
    return engine::Time::time() - _readyTime > minLifeTime;
}

void AssetBundleInfo::UnloadBundle() {
    if (!bundle || !bundle->IsLoaded()) return;
    if (AssetBundleManager::enableLog && data)
        engine::Log::Info(fmt::format("Unload : {} >> {}", ExportTypeName(data->compositeType), data->debugName));
    bundle->Unload(false);
    bundle.reset();
}

// Each part is guarded by its pointer, so a second call finds nothing left to do. Dependencies
// must be unlinked before their set goes back to the pool.
void AssetBundleInfo::Dispose() {
    UnloadBundle();
    if (deps) {
        for (const auto& dep : *deps) {
            if (dep->depChildren) {
                auto& children = *dep->depChildren;
                auto it = std::find(children.begin(), children.end(), bundleName);
                if (it != children.end()) children.erase(it);
            }
            --dep->refCount_;
        }
        HashSetPool<std::shared_ptr<AssetBundleInfo>>::Release(deps);
        deps = nullptr;
    }
    if (depChildren) {
        ListPool<std::string>::Release(depChildren);
        depChildren = nullptr;
    }
    if (references) {
        ListPool<Ref<Object>>::Release(references);
        references = nullptr;
    }
    if (onUnloaded) {
        // Moved out and cleared before the call, so the handler runs once and does not rely on the
        // record's own member while running.
        OnUnloadedHandler handler = std::move(onUnloaded);
        onUnloaded = nullptr;
        handler(this);
    }
}

}  // namespace game::bundlekit
