/*
 * Takes a component through its life cycle, using flags to decide which hooks may still run. Each
 * Run method checks the flags and changes its own before it calls the hook through Guarded, so a
 * hook that throws or comes back in is not run a second time. RunEnable leaves OnStart to the
 * scene's queue, and RunStart checks the state again when its turn comes.
 */
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Guarded(const char* where, const Object* who, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        const reflect::ClassInfo* cls = who ? who->GetClass() : nullptr;
        Log::Fault(fmt::format("{} of {} ({}): {}", where, who ? who->GetName() : std::string("?"),
                               cls ? cls->name : std::string("?"), e.what()));
    }
}

Component::~Component() = default;

void Component::Attach(SceneObject* owner) {
    owner_ = owner;
}

SceneObject& Component::gameObject() const {
    if (!owner_) throw NullRef("component without a scene object");
    return *owner_;
}

Transform& Component::transform() const {
    return gameObject().transform();
}

// An attached component goes by its object's name; name_ counts only without an owner.
const std::string& Component::GetName() const {
    return owner_ ? owner_->GetName() : name_;
}

void Component::SetName(std::string name) {
    if (owner_) owner_->SetName(std::move(name));
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is kept even when no hook can run yet. A component that disables itself in OnCreate
    // is thus passed over by the RunEnable that follows.
    if (!owner_ || !owner_->activeInHierarchy() || !created_) return;
    if (enabled) {
        RunEnable();
    } else {
        RunDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !destroyed_;
}

void Component::RunCreate() {
    if (created_ || destroyed_) return;
    created_ = true;
    Guarded("OnCreate", this, [this] { OnCreate(); });
}

void Component::RunEnable() {
    if (!created_ || destroyed_ || enabledCalled_ || !enabled_) return;
    enabledCalled_ = true;
    Guarded("OnEnable", this, [this] { OnEnable(); });
    // Disabling and enabling again before the start asks for a second place in the queue; started_
    // makes RunStart ignore the extra turn.
    if (!started_) Scene::Current().QueueStart(this);
}

void Component::RunDisable() {
    if (!enabledCalled_ || destroyed_) return;
    enabledCalled_ = false;
    // Raised before the hook, so OnDisable already sees the new epoch.
    ++epoch_;
    Guarded("OnDisable", this, [this] { OnDisable(); });
}

void Component::RunStart() {
    if (started_ || destroyed_ || !IsActiveAndEnabled()) return;
    started_ = true;
    Guarded("OnStart", this, [this] { OnStart(); });
}

void Component::RunDestroy() {
    if (destroyed_) return;
    // Must come before destroyed_ is set, because RunDisable does nothing on a destroyed
    // component.
    if (enabledCalled_) RunDisable();
    bool wasCreated = created_;
    destroyed_ = true;
    if (wasCreated) Guarded("OnDestroy", this, [this] { OnDestroy(); });
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::Component)
