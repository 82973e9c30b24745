#pragma once
// The scene: owns the objects at the top, runs one frame in a fixed order of phases, destroys at
// the end of the frame, and answers searches. Engine facilities hook into the phases.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

enum class Phase {
    HostMessages,  // host messages, pause and focus
    Start,         // pending OnStart
    Physics,       // fixed steps and contacts
    Pointer,       // pointer events to widgets
    Update,        // OnUpdate (run by the scene itself)
    Timers,        // tweens, delayed calls, routines
    Animate,       // animators, particles, layout
    StartAgain,    // pending OnStart again
    Draw,
    EndOfFrame,  // end-of-frame routines
    Destroy,     // destruction (run by the scene itself)
    Count
};

class Scene {
public:
    static Scene& Current();

    // One frame of `dt` seconds of game time.
    void Frame(float dt);
    // A facility's work in a phase; runs in the order added. Returns a handle for RemoveSystem.
    int AddSystem(Phase phase, std::function<void(float)> step);
    void RemoveSystem(int handle);

    // Copies a prototype (a template's root or a live object) at the top of the scene; references
    // inside the copied tree point at the copy. OnCreate/OnEnable run before this returns.
    SceneObject& Instantiate(const SceneObject& prototype);
    SceneObject& Instantiate(const SceneObject& prototype, Transform* parent, bool worldPositionStays = false);
    // The same copy, left outside the scene and never alive (templates that place other templates).
    static std::unique_ptr<SceneObject> CopyFree(const SceneObject& prototype);
    // Destroys at the end of the frame (children too). Components may be destroyed alone.
    void Destroy(Object* object);
    void DestroyImmediate(Object* object);

    // Searches see active objects only, oldest first.
    SceneObject* Find(std::string_view name) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType() const {
        T* found = nullptr;
        uint64_t oldest = UINT64_MAX;
        VisitActive([&](SceneObject& o) {
            if (o.Serial() >= oldest) return;
            if (T* c = o.GetComponent<T>()) found = c, oldest = o.Serial();
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<std::pair<uint64_t, T*>> found;
        VisitActive([&](SceneObject& o) {
            for (auto* c : o.GetComponents<T>())
                if (c->enabled()) found.emplace_back(o.Serial(), c);
        });
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T*> out;
        out.reserve(found.size());
        for (auto& f : found) out.push_back(f.second);
        return out;
    }
    // "/Root/Child/Grandchild" or "Root/Child": path through the hierarchy, hidden objects too.
    SceneObject* FindByPath(std::string_view path) const;

    // Calls `method` with an optional text argument on every component of the named active object
    // that has it. False when no object or method was found.
    bool SendMessage(std::string_view objectName, std::string_view method, const std::string* arg = nullptr);
    // Calls a method by name on the components of one object.
    bool SendMessage(SceneObject& target, std::string_view method, const std::vector<reflect::Value>& args);

    // Replaces every object that does not survive loads with the roots made by `build`.
    void LoadScene(const std::function<void()>& build);

    // The app's state as a phone would report it.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsPaused() const { return paused_; }
    // Asks the app to end after this frame (App::Run then tells every component).
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // The program ends on purpose: each component of the active objects hears OnApplicationQuit,
    // once per scene, oldest object first.
    void ApplicationQuit();

    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }

    // Bookkeeping used by SceneObject and Transform.
    void AdoptRoot(std::unique_ptr<SceneObject> object, int index = -1);
    std::unique_ptr<SceneObject> DetachRoot(SceneObject* object);
    void QueueStart(Component* c);
    uint64_t NextSerial() { return ++serial_; }
    // Held while life-cycle calls run outside a frame; destruction waits until the outermost ends.
    struct CallScope {
        CallScope();
        ~CallScope();
    };
    bool InFrame() const { return inFrame_; }

    // Empties the scene at once (tests and shutdown).
    void Clear();

private:
    // Every active object, oldest first; `f` returns false to stop.
    void ForEachActive(const std::function<bool(SceneObject&)>& f) const;
    // Every active object in no set order (the searches pick the oldest themselves).
    void VisitActive(const std::function<void(SceneObject&)>& f) const;
    void RunStarts();
    void RunUpdates();
    void RunDestruction();

    std::vector<std::unique_ptr<SceneObject>> roots_;
    struct System {
        int id;
        std::function<void(float)> step;
    };
    std::vector<System> systems_[static_cast<int>(Phase::Count)];
    int nextSystem_ = 1;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> pendingDestroy_;
    uint64_t serial_ = 0;
    bool paused_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool quitDelivered_ = false;
    bool inFrame_ = false;
    int callDepth_ = 0;
};

}  // namespace engine
