/*
 * Tracks one live T through a static reference shared by Instance, OnCreate and OnDestroy.
 * Instance fills it on demand, while OnCreate claims it for a component that appears by itself and
 * destroys the object of a second one. A class that overrides OnCreate or OnDestroy has to call
 * the base version, or this tracking stops.
 */
#pragma once
// Component singleton found in the scene or made on demand on a new object named after the type,
// kept across scenes. DestroyInstance destroys it and stops all later making on demand.
#include "engine/scene/Scene.h"

template <class T>
class ComponentSingleton : public engine::Component {
public:
    static T* Instance() {
        // After DestroyInstance this gives null instead of making a new object, so callers must be
        // ready for null.
        if (_instance || _destroyed) return _instance.Get();
        _instance = engine::Scene::Current().FindObjectOfType<T>();
        if (!_instance) {
            const engine::reflect::ClassInfo* cls = engine::reflect::Registry::Find(std::type_index(typeid(T)));
            engine::SceneObject& obj = engine::SceneObject::Create(cls ? cls->name : "Singleton");
            T& made = obj.AddComponent<T>();
            _instance = &made;
            obj.DontDestroyOnLoad();
            if (engine::SceneObject* root = engine::Scene::Current().Find("SingletonRoot"))
                obj.transform().SetParent(&root->transform());
        }
        return _instance.Get();
    }
    static bool HaveInstance() { return static_cast<bool>(_instance); }
    static void DestroyInstance() {
        if (_instance) engine::Scene::Current().Destroy(&_instance->gameObject());
        _destroyed = true;
        _instance = nullptr;
    }

protected:
    void OnCreate() override {
        // Only a different object counts as a duplicate, since Instance may already have stored
        // this very component.
        if (_instance && &_instance->gameObject() != &gameObject()) {
            engine::Scene::Current().Destroy(&gameObject());
            _instance->gameObject().DontDestroyOnLoad();
            return;
        }
        if (!_instance) _instance = static_cast<T*>(this);
        _instance->gameObject().DontDestroyOnLoad();
    }
    void OnDestroy() override {
        // A destroyed duplicate must not clear the reference to the survivor.
        if (_instance && &_instance->gameObject() == &gameObject()) _instance = nullptr;
    }

    static inline engine::Ref<T> _instance;
    static inline bool _destroyed = false;
};

DESCRIBE_PASSTHROUGH(ComponentSingleton, engine::Component)
