/*
 * Looks for the instance in three steps: the cached reference, then a T in the current scene, then
 * a new object made for it. The reference, lock and flags are static members of a template, so
 * each T has its own set. OnApplicationQuit and OnDestroy raise the same flag and nothing here
 * lowers it, so GetInstance returns null from then on.
 */
#pragma once
// Locked find-or-create component singleton that gives none once the application began to quit.
#include <mutex>

#include "engine/scene/Scene.h"
#include "game/core/Modules.h"

template <class T>
class PersistentSingleton : public engine::Component {
public:
    static T* GetInstance() {
        if (applicationIsQuitting) {
            Modules::LogWarning("[PersistentSingleton] Instance '" + FullName() +
                                "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        if (_instance && _instanceInitialized) return _instance.Get();
        std::lock_guard lock(_lock);
        // Another thread may have filled the reference while this one waited for the lock.
        if (_instance) return _instance.Get();
        auto all = engine::Scene::Current().FindObjectsOfType<T>();
        _instance = all.empty() ? nullptr : all.front();
        // With several found, the first is kept and the others are left in the scene.
        if (all.size() > 1) {
            Modules::LogError(
                "[PersistentSingleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopenning the scene might fix it.");
            _instanceInitialized = true;
            return _instance.Get();
        }
        if (!_instance) {
            engine::SceneObject& obj = engine::SceneObject::Create("(PersistentSingleton) " + FullName());
            // The lock is held here and std::mutex is not recursive, so code that AddComponent
            // runs must not call GetInstance.
            _instance = &obj.AddComponent<T>();
            // Only an object made here is marked to survive loads; one found in the scene keeps
            // its own lifetime.
            obj.DontDestroyOnLoad();
        } else {
            Modules::Log("[PersistentSingleton] Using instance already created: " + _instance->gameObject().GetName());
        }
        _instanceInitialized = true;
        return _instance.Get();
    }
    static T* Instance() { return GetInstance(); }
    // The app's quit step: from now on no instance is given out.
    void OnApplicationQuit() override { applicationIsQuitting = true; }

protected:
    void OnDestroy() override { applicationIsQuitting = true; }

private:
    static std::string FullName() {
        const engine::reflect::ClassInfo* cls = engine::reflect::Registry::Find(std::type_index(typeid(T)));
        return cls ? cls->name : typeid(T).name();
    }
    static inline engine::Ref<T> _instance;
    static inline bool _instanceInitialized = false;
    static inline std::mutex _lock;
    static inline bool applicationIsQuitting = false;
};

DESCRIBE_PASSTHROUGH(PersistentSingleton, engine::Component)
