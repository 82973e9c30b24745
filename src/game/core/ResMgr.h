#pragma once
// Loads packaged resources by path for code that is not a component: at once, or over several
// frames; either way the bundle that holds the resource, and what it depends on, is opened when it
// is not open yet. A scene-object template comes back as a new copy at the top of the scene;
// anything else as it is.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"
#include "game/core/BaseManager.h"

namespace game::bundlekit {
class AssetBundleLoader;
}

class ResMgr : public BaseManager<ResMgr> {
public:
    // Where resources come from: the resource of `name` made as `type`, or none. The default
    // looks in the open bundles; tests put their own.
    using Source = std::function<std::shared_ptr<engine::Object>(const std::string& name, const std::type_info& type)>;
    static void SetSource(Source source);

    // How far a load over several frames has come, from 0 to 1; 1 once its callback has run.
    class Progress {
    public:
        float Value() const;

    private:
        friend class ResMgr;
        struct State {
            std::shared_ptr<game::bundlekit::AssetBundleLoader> loader;  // while a bundle loads
            bool done = false;
        };
        std::shared_ptr<State> state_ = std::make_shared<State>();
    };

    template <class T>
    engine::Ref<T> Load(const std::string& name) {
        return engine::Ref<Object>(LoadObject(name, typeid(T), true)).template As<T>();
    }
    // As Load, but only from the bundles already open: none when the resource is not in one.
    template <class T>
    engine::Ref<T> LoadFromOpen(const std::string& name) {
        return engine::Ref<Object>(LoadObject(name, typeid(T), false)).template As<T>();
    }

    // `callback` receives the resource (a copy for a template) in a later frame, or none when the
    // resource is missing or of another type.
    template <class T>
    Progress LoadAsync(const std::string& name, std::function<void(engine::Ref<T>)> callback) {
        return StartLoad(name, typeid(T), [callback = std::move(callback)](engine::Ref<engine::Object> o) {
            if (callback) callback(o.As<T>());
        });
    }

    // The bundle asset that holds the resource `name` of `type`.
    static std::string AssetNameOf(const std::string& name, const std::type_info& type);

private:
    using Object = engine::Object;
    engine::Object* LoadObject(const std::string& name, const std::type_info& type, bool openBundle);
    Progress StartLoad(const std::string& name, const std::type_info& type,
                       std::function<void(engine::Ref<engine::Object>)> done);
    engine::Routine LoadRoutine(std::string name, const std::type_info* type,
                                std::function<void(engine::Ref<engine::Object>)> done,
                                std::shared_ptr<Progress::State> progress);
    // The resource itself: for scene objects the template, which Load copies.
    static std::shared_ptr<engine::Object> Find(const std::string& name, const std::type_info& type);
    static engine::Object* Made(engine::Object* found, const std::type_info& type);
};
