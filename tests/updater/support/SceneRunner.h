#pragma once
// Runs engine frames for the updater's tests: routines need an owning component and a scene that steps them.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/scene/Component.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"

namespace testing_support {

// A component that only owns routines.
class RoutineHost : public engine::Component {};

class SceneRunner {
public:
    static constexpr float kFrame = 1.0f / 60;

    SceneRunner() { engine::InstallRoutines(); }
    ~SceneRunner() { engine::Scene::Current().Clear(); }

    static void Frame() { engine::Scene::Current().Frame(kFrame); }

    // Runs frames until the condition holds, sleeping a little between them while transfers run on the network
    // thread; false when the time is up.
    static bool FramesUntil(const std::function<bool()>& condition,
                            std::chrono::milliseconds limit = std::chrono::milliseconds(20000)) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // A fresh object carrying a component of type T.
    template <class T>
    static T& Add(const char* name) {
        return engine::SceneObject::Create(name).AddComponent<T>();
    }
};

}  // namespace testing_support
