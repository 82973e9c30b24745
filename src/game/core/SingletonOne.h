#pragma once
// Component singleton: the first component of type T that is created registers itself as Instance
// and survives scene loads; a later duplicate destroys its own scene object. Never made on demand.
#include "engine/scene/Scene.h"

template <class T>
class SingletonOne : public engine::Component {
public:
    static inline engine::Ref<T> Instance;

protected:
    // Derived components that have a creation step of their own call this first.
    void OnCreate() override {
        if (Instance) {
            engine::Scene::Current().Destroy(&gameObject());
            return;
        }
        Instance = static_cast<T*>(this);
        gameObject().DontDestroyOnLoad();
    }
};

DESCRIBE_PASSTHROUGH(SingletonOne, engine::Component)
