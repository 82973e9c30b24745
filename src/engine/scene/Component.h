#pragma once
// A component gives a scene object behaviour. The scene calls its life-cycle steps:
// OnCreate when its object is first active (then OnEnable, in the same call), OnStart before its
// first OnUpdate, OnUpdate each frame while enabled and active, OnDisable when hidden or disabled,
// OnDestroy when it is destroyed at the end of the frame. Every call is guarded: an exception
// becomes a logged fault and the frame goes on.
#include <functional>
#include <string>

#include "engine/reflect/Describe.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;
class Transform;

class Component : public Object {
    DESCRIBED(Component)
public:
    Component() = default;
    ~Component() override;

    SceneObject& gameObject() const;
    Transform& transform() const;
    Ref<SceneObject> Owner() const { return owner_; }

    const std::string& GetName() const override;
    void SetName(std::string name) override;

    // Enabled components of active objects receive OnUpdate.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // The scene's bookkeeping; game code does not call these.
    bool WasCreated() const { return created_; }
    bool WasStarted() const { return started_; }
    // Changes every time the component is disabled or hidden; a routine started before belongs to
    // an earlier activation and ends.
    uint32_t ActivationEpoch() const { return epoch_; }
    bool IsDestroyed() const { return destroyed_; }
    void Attach(SceneObject* owner);
    void RunCreate();
    void RunEnable();
    void RunDisable();
    void RunStart();
    void RunDestroy();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Each frame: the scene calls these for enabled components of active objects.
    virtual void OnUpdate() {}
    // When the app is paused or resumed, and when it gains or loses focus.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    // Once, when the program ends on purpose: its window closed, a quit asked for, its frames run.
    virtual void OnApplicationQuit() {}
    // Physics contacts: the other side's component that holds the collider.
    virtual void OnTriggerEnter(Component& /*other*/) {}
    virtual void OnTriggerExit(Component& /*other*/) {}
    virtual void OnCollisionEnter(Component& /*other*/) {}

private:
    Ref<SceneObject> owner_;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool destroyed_ = false;
    uint32_t epoch_ = 0;
};

// Runs f, turning an escaped exception into a logged fault that names `where`.
void Guarded(const char* where, const Object* who, const std::function<void()>& f);

}  // namespace engine

DESCRIBE_SHARED(engine::Component, enabled_)
