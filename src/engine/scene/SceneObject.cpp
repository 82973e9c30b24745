/*
 * Builds objects with their components, links them into a tree and makes the life-cycle calls when
 * an object becomes active or inactive. Whether it is active depends on its own flag, its place in
 * the scene, pending destruction and its parents, and the answer is cached. Code that changes one
 * of these must call ActivityChanged before asking again, and only then PropagateActivation.
 * Ownership sits in owned_, while the transform keeps a matching list of child pointers that is
 * changed together with it.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

SceneObject& SceneObject::Create(std::string name, bool rect) {
    auto owned = std::make_unique<SceneObject>(std::move(name), rect);
    SceneObject& ref = *owned;
    // Makes no life-cycle calls; components added later get theirs from AddComponentObject.
    Scene::Current().AdoptRoot(std::move(owned));
    return ref;
}

// The serial is taken even for objects that stay outside the scene, so numbers among the roots may
// have gaps.
SceneObject::SceneObject(std::string name, bool rect) : serial_(Scene::Current().NextSerial()) {
    name_ = std::move(name);
    std::unique_ptr<Component> t;
    if (rect) {
        t = std::make_unique<RectTransform>();
    } else {
        t = std::make_unique<Transform>();
    }
    // A plain pointer to the first component; components_ owns the transform.
    transform_ = static_cast<Transform*>(t.get());
    t->Attach(this);
    components_.push_back(std::move(t));
}

SceneObject::~SceneObject() {
    // Children first, then own components, so that nothing sees a half-gone parent.
    owned_.clear();
    // Each component is marked gone before the first is deleted, so a destructor holding a Ref to
    // a sibling finds none.
    for (auto& c : components_) c->Invalidate();
    components_.clear();
}

bool SceneObject::activeInHierarchy() const {
    // One change anywhere outdates every cached answer. The recursion below then refreshes the
    // parents' answers on its way up.
    if (activeEpoch_ == activityEpoch_) return activeKnown_;
    bool active = activeSelf_ && inScene_ && !destroyPending_;
    if (active)
        if (Transform* p = transform_->parent()) active = p->gameObject().activeInHierarchy();
    activeKnown_ = active;
    activeEpoch_ = activityEpoch_;
    return active;
}

bool SceneObject::InScene() const {
    return inScene_;
}

// A mark on the object or on one of its ancestors is enough.
bool SceneObject::SurvivesLoads() const {
    for (const SceneObject* o = this; o; o = o->transform_->parent() ? &o->transform_->parent()->gameObject() : nullptr)
        if (o->surviveLoads_) return true;
    return false;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    Scene::CallScope scope;
    // The effective state is compared, not the flag: under a hidden parent both answers are false,
    // so the flag changes and no component is called.
    bool before = activeInHierarchy();
    activeSelf_ = active;
    ActivityChanged();
    bool after = activeInHierarchy();
    if (before != after) PropagateActivation(after);
}

// Expects the new state to be in force already. An object's own components are called before its
// children, in both directions.
void SceneObject::PropagateActivation(bool nowActive) {
    if (nowActive) {
        // Components added during these calls are handled by AddComponentObject.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            c->RunCreate();
            if (!activeInHierarchy()) return;  // OnCreate hid the object
            c->RunEnable();
        }
    } else {
        for (size_t i = 0; i < components_.size(); ++i) components_[i]->RunDisable();
    }
    for (size_t i = 0; i < owned_.size(); ++i) {
        SceneObject* child = owned_[i].get();
        // A child with its own flag off was inactive before and after, so its branch is skipped.
        // The second test leaves out a child whose state a call has changed in the meantime.
        if (child->activeSelf_ && child->activeInHierarchy() == nowActive) child->PropagateActivation(nowActive);
    }
}

void SceneObject::AddComponentObject(std::unique_ptr<Component> c) {
    Scene::CallScope scope;
    Component* raw = c.get();
    raw->Attach(this);
    components_.push_back(std::move(c));
    // On an inactive object the calls wait until PropagateActivation reaches it. The second test
    // covers an OnCreate that hides the object.
    if (activeInHierarchy()) {
        raw->RunCreate();
        if (activeInHierarchy()) raw->RunEnable();
    }
}

Component& SceneObject::AddComponent(const reflect::ClassInfo& cls) {
    if (!cls.createObject) throw std::invalid_argument("class " + cls.name + " cannot be made by name");
    std::unique_ptr<Object> obj(cls.createObject());
    auto* c = dynamic_cast<Component*>(obj.get());
    if (!c) throw std::invalid_argument("class " + cls.name + " is not a component");
    // Until the cast has succeeded `obj` stays the owner, so an object of the wrong class is
    // deleted when the exception leaves.
    obj.release();
    AddComponentObject(std::unique_ptr<Component>(c));
    return *c;
}

// A described type also matches components of derived classes; one without a description matches
// its exact type only.
Component* SceneObject::GetComponent(const std::type_info& type) const {
    const reflect::ClassInfo* cls = reflect::Registry::Find(std::type_index(type));
    if (cls) return GetComponent(*cls);
    for (auto& c : components_)
        if (typeid(*c) == type) return c.get();
    return nullptr;
}

Component* SceneObject::GetComponent(const reflect::ClassInfo& cls) const {
    for (auto& c : components_) {
        const reflect::ClassInfo* own = c->GetClass();
        // The first match in the component list wins, and components without a description are
        // passed over.
        if (own && own->IsA(&cls)) return c.get();
    }
    return nullptr;
}

void SceneObject::VisitTree(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const {
    if (!includeInactive && !activeInHierarchy()) return;
    VisitBelow(includeInactive, visit);
}

// Below an active object a child is active when it is active itself: no climb back up per object.
void SceneObject::VisitBelow(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const {
    // False skips the objects below this one, while its siblings are still visited.
    if (!visit(*this)) return;
    for (size_t i = 0; i < owned_.size(); ++i) {
        const SceneObject& child = *owned_[i];
        if (!includeInactive && (!child.activeSelf_ || child.destroyPending_)) continue;
        child.VisitBelow(includeInactive, visit);
    }
}

namespace {
// The setter is handed in by AdoptChild, whose lambda can write inScene_ where this free function
// cannot.
void MarkInScene(SceneObject& o, bool inScene, void (*setter)(SceneObject&, bool)) {
    setter(o, inScene);
    for (auto& c : o.OwnedChildren()) MarkInScene(*c, inScene, setter);
}
}  // namespace

// Returns null when `child` is not directly below this object. Otherwise the caller owns it, and
// its in-scene mark stays as it was.
std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject* child) {
    auto it = std::find_if(owned_.begin(), owned_.end(), [&](auto& p) { return p.get() == child; });
    if (it == owned_.end()) return nullptr;
    std::unique_ptr<SceneObject> out = std::move(*it);
    owned_.erase(it);
    auto& kids = transform_->children_;
    kids.erase(std::remove(kids.begin(), kids.end(), &child->transform()), kids.end());
    child->transform_->parent_ = nullptr;
    ActivityChanged();
    return out;
}

void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child, int index) {
    SceneObject* raw = child.get();
    int n = static_cast<int>(owned_.size());
    // With 2 children, index -1 or 7 becomes 2, the end. The same index serves both lists to keep
    // their order equal.
    if (index < 0 || index > n) index = n;
    owned_.insert(owned_.begin() + index, std::move(child));
    transform_->children_.insert(transform_->children_.begin() + index, &raw->transform());
    raw->transform_->parent_ = transform_;
    // The subtree is walked only when the mark differs, as when a free copy is placed under an
    // object in the scene. Life-cycle calls are left to the caller.
    if (raw->inScene_ != inScene_) {
        MarkInScene(*raw, inScene_, [](SceneObject& o, bool v) { o.inScene_ = v; });
    }
    ActivityChanged();
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::SceneObject)
