#pragma once
// The record of one loaded bundle: hands out its main asset, copies templates from it, and keeps
// track of who still needs the bundle (owners held weakly, plain counts, dependent bundles).
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/reflect/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Bundle.h"
#include "game/content/AssetBundleData.h"

namespace game::bundlekit {

class AssetBundleInfo {
public:
    using OnUnloadedHandler = std::function<void(AssetBundleInfo* abi)>;

    AssetBundleInfo();
    virtual ~AssetBundleInfo();
    AssetBundleInfo(const AssetBundleInfo&) = delete;
    AssetBundleInfo& operator=(const AssetBundleInfo&) = delete;

    OnUnloadedHandler onUnloaded;  // called once, when the record is disposed
    std::unique_ptr<engine::storage::Bundle> bundle;
    std::string bundleName;  // lower-cased full file name
    std::shared_ptr<AssetBundleData> data;
    float minLifeTime = 5.0f;  // seconds a ready record stays before it may be unloaded
    float _readyTime = 0;      // engine time from which the minimum life counts

    bool isReady() const { return _isReady; }
    void SetReady(bool ready) { _isReady = ready; }
    int refCount() const { return refCount_; }

    // Records of this bundle's dependencies; names of the loaded bundles that depend on this one;
    // owners. Pooled; none once disposed.
    std::unordered_set<std::shared_ptr<AssetBundleInfo>>* deps;
    std::vector<std::string>* depChildren;
    std::vector<engine::Ref<engine::Object>>* references;

    // The bundle's main asset, made from its first entry on first use; none when the bundle is
    // missing or its main asset cannot be made (logged).
    virtual engine::Ref<engine::Object> mainObject();
    // A copy of the main template at the top of the scene, named like it; the copy becomes an
    // owner. None when the main asset is not a template.
    virtual engine::Ref<engine::SceneObject> Instantiate();
    virtual engine::Ref<engine::SceneObject> Instantiate(engine::Vec3 position, float rotation);
    virtual void Dispose();

    // The main asset, the bundle kept loaded while `user` lives. Throws for no user.
    engine::Ref<engine::Object> Require(engine::Object* user);
    // The owner is the component, or with `flag` its scene object when both are alive.
    engine::Ref<engine::Object> Require(engine::Component* component, bool flag);
    // Adds an owner; throws std::invalid_argument "Please set the user!" for none or a destroyed one.
    void Retain(engine::Object* owner);
    void Release(engine::Object* owner);
    void Retain() { ++refCount_; }
    void Release() { --refCount_; }
    void AddDependency(const std::shared_ptr<AssetBundleInfo>& target);
    void ResetLifeTime();
    // Ready, no count, no live owner, and ready for longer than minLifeTime.
    bool isUnused();
    // Drops owners that are gone; the number left.
    int UpdateReference();
    void UnloadBundle();

private:
    bool _isReady = false;
    std::shared_ptr<engine::Object> _mainObject;
    int refCount_ = 0;
};

}  // namespace game::bundlekit
