/*
 * Walks the phases in their enum order and, within a phase, does the scene's own work (starts,
 * updates, destruction) before the systems added for it. Game code may destroy objects at nearly
 * any point, so component lists are gathered as Refs first and checked again before each call.
 * Destroy only queues while a frame or a CallScope is open; RunDestruction empties the queue in
 * the Destroy phase or when the outermost scope closes. Copies are built in two passes, the tree
 * first and its fields second, so that references can be redirected.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/scene/Log.h"
#include "engine/time/Time.h"

namespace engine {

Scene& Scene::Current() {
    static Scene scene;
    return scene;
}

// Handles count up from 1 across all phases, which is why RemoveSystem needs no phase and searches
// every list.
int Scene::AddSystem(Phase phase, std::function<void(float)> step) {
    int id = nextSystem_++;
    systems_[static_cast<int>(phase)].push_back({id, std::move(step)});
    return id;
}

void Scene::RemoveSystem(int handle) {
    for (auto& list : systems_)
        list.erase(std::remove_if(list.begin(), list.end(), [&](const System& s) { return s.id == handle; }),
                   list.end());
}

// While inFrame_ is set, Destroy leaves deletion to the Destroy phase, so objects stay in memory
// through the phases before it.
void Scene::Frame(float dt) {
    inFrame_ = true;
    Time::Advance(dt);
    for (int p = 0; p < static_cast<int>(Phase::Count); ++p) {
        Phase phase = static_cast<Phase>(p);
        switch (phase) {
            case Phase::Start:
            // The second pass lets components queued during Update, Timers or Animate start before
            // the Draw systems run.
            case Phase::StartAgain:
                RunStarts();
                break;
            case Phase::Update:
                RunUpdates();
                break;
            case Phase::Destroy:
                RunDestruction();
                break;
            default:
                break;
        }
        // Copy: a system may add or remove systems.
        auto list = systems_[p];
        // Because the list is a copy, a system removed by an earlier one still runs this time, and
        // an added one waits for the phase's next run.
        for (auto& s : list) Guarded("frame step", nullptr, [&] { s.step(Time::deltaTime()); });
    }
    inFrame_ = false;
}

// Kept as a Ref, so a component destroyed before its start reads as none and is dropped from the
// queue.
void Scene::QueueStart(Component* c) {
    pendingStart_.emplace_back(c);
}

void Scene::RunStarts() {
    // Starts queued by these starts run in the same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        // The Ref is copied because RunStart may queue more components and move the vector's
        // storage.
        Ref<Component> c = pendingStart_[i];
        if (c && c->IsActiveAndEnabled()) c->RunStart();
    }
    // An inactive component that has not started stays queued for a later pass. With one started,
    // one disabled and one destroyed entry, only the disabled one remains.
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                       [](const Ref<Component>& c) { return !c || c->WasStarted(); }),
                        pendingStart_.end());
}

// Collects first and calls afterwards, so a component added by an OnUpdate gets its own first
// update in a later frame.
void Scene::RunUpdates() {
    std::vector<Ref<Component>> live;
    for (auto& root : roots_) {
        root->VisitTree(false, [&](const SceneObject& o) {
            for (auto& c : o.Components())
                if (c->enabled() && c->WasStarted()) live.emplace_back(c.get());
            return true;
        });
    }
    // Checked again because an earlier OnUpdate in this loop may have destroyed, disabled or
    // hidden this component.
    for (auto& c : live) {
        if (c && c->IsActiveAndEnabled()) Guarded("OnUpdate", c.Get(), [&] { c->OnUpdate(); });
    }
}

// The sorted list holds raw pointers, so `f` must not delete objects that are still to come. The
// callers here only collect Refs.
void Scene::ForEachActive(const std::function<bool(SceneObject&)>& f) const {
    std::vector<SceneObject*> all;
    for (auto& root : roots_) {
        root->VisitTree(false, [&](const SceneObject& o) {
            all.push_back(const_cast<SceneObject*>(&o));
            return true;
        });
    }
    std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->Serial() < b->Serial(); });
    for (auto* o : all)
        if (!f(*o)) return;
}

void Scene::VisitActive(const std::function<void(SceneObject&)>& f) const {
    for (size_t i = 0; i < roots_.size(); ++i) {
        roots_[i]->VisitTree(false, [&](const SceneObject& o) {
            f(const_cast<SceneObject&>(o));
            return true;
        });
    }
}

SceneObject* Scene::Find(std::string_view name) const {
    SceneObject* found = nullptr;
    VisitActive([&](SceneObject& o) {
        // Serials grow with age, so the lowest is the oldest. Matches visited as 9, 4, 7 leave 4;
        // for 7 the name is not even compared.
        if ((!found || o.Serial() < found->Serial()) && o.GetName() == name) found = &o;
    });
    return found;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    VisitActive([&](SceneObject& o) {
        if ((!found || o.Serial() < found->Serial()) && o.tag == tag) found = &o;
    });
    return found;
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    VisitActive([&](SceneObject& o) {
        if (o.tag == tag) out.push_back(&o);
    });
    // The visit follows the tree, where a newer object can come before an older one, so the order
    // by age has to be made here.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->Serial() < b->Serial(); });
    return out;
}

// For "/Root/Child/Leaf" the root name is "Root" and "Child/Leaf" goes to Transform::Find. When
// several roots share a name, one that lacks the rest of the path does not end the search.
SceneObject* Scene::FindByPath(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& root : roots_) {
        if (root->GetName() != first) continue;
        if (slash == std::string_view::npos) return root.get();
        if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

// A null `arg` calls methods without parameters; a pointer to an empty string still counts as one
// argument. Only the oldest active object of that name is addressed.
bool Scene::SendMessage(std::string_view objectName, std::string_view method, const std::string* arg) {
    SceneObject* target = Find(objectName);
    if (!target) return false;
    std::vector<reflect::Value> args;
    if (arg) args.emplace_back(*arg);
    return SendMessage(*target, method, args);
}

// Runs at most one method per component: the first with a matching arity that can be invoked. With
// one argument, an overload of arity 0 is passed over and one of arity 1 runs.
bool Scene::SendMessage(SceneObject& target, std::string_view method, const std::vector<reflect::Value>& args) {
    bool any = false;
    std::vector<Ref<Component>> comps;
    for (auto& c : target.Components()) comps.emplace_back(c.get());
    for (auto& c : comps) {
        if (!c) continue;
        const reflect::ClassInfo* cls = c->GetClass();
        if (!cls) continue;
        const reflect::ClassInfo* owner = nullptr;
        for (const reflect::MethodInfo* m : cls->FindMethods(method, &owner)) {
            if (m->arity != static_cast<int>(args.size()) || !m->invoke) continue;
            // Set before the call, so the result says that a method was found, not how the call
            // went.
            any = true;
            // The pointer must be the one for the class that holds the method, which may be a base
            // of the component's class.
            void* self = m->isStatic ? nullptr : owner->fromObject(c.Get());
            Guarded("message", c.Get(), [&] { m->invoke(self, args); });
            break;
        }
    }
    return any;
}

// ---- copies ----

namespace {

using ObjectMap = std::map<const Object*, Object*>;

// Swaps references into the copied tree for their copies and keeps the others. If a prototype
// refers to its own child and to an outside object, the copy refers to its new child and to the
// same outside object. A none reference has no map entry and stays none.
reflect::Value Remap(const reflect::Value& v, const ObjectMap& map) {
    using K = reflect::Value::Kind;
    switch (v.GetKind()) {
        case K::Object: {
            auto it = map.find(v.AsObject().Get());
            return it == map.end() ? v : reflect::Value(Ref<Object>(it->second));
        }
        case K::List: {
            reflect::ValueList out;
            for (auto& e : v.AsList()) out.push_back(Remap(e, map));
            return reflect::Value(std::move(out));
        }
        case K::Boxed: {
            // Records held by value arrive as fresh copies (the Value is their only owner): point
            // their references at the copy too. Shared records are left alone.
            const reflect::Boxed& b = v.AsBoxed();
            if (b.ptr.use_count() > 1 || !b.cls) return v;
            // Each class lists its own fields, so the bases are walked too, with the record's
            // address adjusted for each.
            for (const reflect::ClassInfo* c = b.cls; c; c = c->Base()) {
                void* self = b.cls->Upcast(b.ptr.get(), c);
                for (auto& f : c->fields) {
                    if (f.isStatic || !f.convertible) continue;
                    auto kind = f.get(self).GetKind();
                    if (kind == K::Object || kind == K::List || kind == K::Boxed) f.set(self, Remap(f.get(self), map));
                }
            }
            return v;
        }
        default:
            return v;
    }
}

// Makes the objects and components of the whole tree and records old-to-new pairs, but copies no
// component fields: a field may refer to something further down that has no copy yet.
std::unique_ptr<SceneObject> CloneTree(const SceneObject& src, ObjectMap& map,
                                       std::vector<std::pair<const Component*, Component*>>& pairs) {
    auto dst = std::make_unique<SceneObject>(src.GetName(), src.rectTransform() != nullptr);
    dst->tag = src.tag;
    dst->layer = src.layer;
    map[&src] = dst.get();
    map[&src.transform()] = &dst->transform();
    // The constructor has already made the transform, so it is paired here and skipped in the
    // component loop.
    pairs.emplace_back(&src.transform(), &dst->transform());
    // The copy is outside the scene and so inactive either way; this sets the flag without
    // life-cycle calls.
    dst->SetActive(src.activeSelf());
    for (auto& c : src.Components()) {
        if (c.get() == &src.transform()) continue;
        const reflect::ClassInfo* cls = c->GetClass();
        if (!cls || !cls->createObject) {
            Log::Error(fmt::format("cannot copy a component of {} that has no description", src.GetName()));
            continue;
        }
        Component& copy = dst->AddComponent(*cls);
        copy.SetEnabled(c->enabled());
        map[c.get()] = &copy;
        pairs.emplace_back(c.get(), &copy);
    }
    for (auto& child : src.OwnedChildren()) dst->AdoptChild(CloneTree(*child, map, pairs));
    return dst;
}

// Fields that are static or not convertible are skipped; the latter keep what the new component's
// constructor gave them.
void CopyFields(const Component& from, Component& to, const ObjectMap& map) {
    const reflect::ClassInfo* cls = from.GetClass();
    for (const reflect::ClassInfo* c = cls; c; c = c->Base()) {
        if (!c->fromObject) continue;
        const void* src = c->fromObject(const_cast<Component*>(&from));
        void* dst = c->fromObject(&to);
        for (auto& f : c->fields) {
            if (f.isStatic || !f.convertible) continue;
            f.set(dst, Remap(f.get(src), map));
        }
    }
}

}  // namespace

std::unique_ptr<SceneObject> Scene::CopyFree(const SceneObject& prototype) {
    ObjectMap map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    std::unique_ptr<SceneObject> copy = CloneTree(prototype, map, pairs);
    // Runs only once the map covers the whole tree, whatever the order of the pairs.
    for (auto& [from, to] : pairs) {
        Guarded("copy", from, [&] { CopyFields(*from, *to, map); });
    }
    return copy;
}

SceneObject& Scene::Instantiate(const SceneObject& prototype) {
    // Holds back deletion if OnCreate or OnEnable destroys the copy while PropagateActivation is
    // still walking it.
    CallScope scope;
    std::unique_ptr<SceneObject> copy = CopyFree(prototype);
    SceneObject& ref = *copy;
    AdoptRoot(std::move(copy));
    if (ref.activeInHierarchy()) ref.PropagateActivation(true);
    return ref;
}

// The copy comes alive at the top of the scene and is moved afterwards, so its OnCreate and
// OnEnable do not yet see `parent`.
SceneObject& Scene::Instantiate(const SceneObject& prototype, Transform* parent, bool worldPositionStays) {
    SceneObject& copy = Instantiate(prototype);
    if (parent) copy.transform().SetParent(parent, worldPositionStays);
    return copy;
}

// ---- ownership and destruction ----

void Scene::AdoptRoot(std::unique_ptr<SceneObject> object, int index) {
    SceneObject* raw = object.get();
    int n = static_cast<int>(roots_.size());
    // A negative or too large index appends: with 3 roots, both -1 and 5 become 3.
    if (index < 0 || index > n) index = n;
    roots_.insert(roots_.begin() + index, std::move(object));
    // Hidden objects are marked too, since they must count as in the scene once they are shown.
    raw->VisitTree(true, [](const SceneObject& o) {
        const_cast<SceneObject&>(o).inScene_ = true;
        return true;
    });
    SceneObject::ActivityChanged();
}

// The caller becomes the owner, and dropping the result deletes the object. Null means it was not
// a root.
std::unique_ptr<SceneObject> Scene::DetachRoot(SceneObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == object; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<SceneObject> out = std::move(*it);
    roots_.erase(it);
    SceneObject::ActivityChanged();
    return out;
}

void Scene::Destroy(Object* object) {
    if (!object) return;
    if (auto* o = dynamic_cast<SceneObject*>(object)) {
        if (o->destroyPending_) return;
        // Read before the flag is set, because a pending object no longer counts as active. The
        // disable calls run now; only deletion waits.
        bool wasActive = o->activeInHierarchy();
        o->destroyPending_ = true;
        SceneObject::ActivityChanged();
        if (wasActive) o->PropagateActivation(false);
    }
    // A component may be queued twice, or along with its object; the later entry then reads as
    // none and is skipped.
    pendingDestroy_.emplace_back(object);
    if (!inFrame_ && callDepth_ == 0) RunDestruction();
}

Scene::CallScope::CallScope() {
    ++Current().callDepth_;
}

Scene::CallScope::~CallScope() {
    Scene& s = Current();
    // With nested scopes, going from 2 to 1 does nothing and going from 1 to 0 destroys. Inside a
    // frame the Destroy phase does it instead.
    if (--s.callDepth_ == 0 && !s.inFrame_ && !s.pendingDestroy_.empty()) s.RunDestruction();
}

namespace {
// Children go before their parent's components, and the whole tree is still in memory during these
// calls.
void RunDestroyTree(SceneObject& o) {
    for (auto& c : o.OwnedChildren()) RunDestroyTree(*c);
    for (auto& c : o.Components()) c->RunDestroy();
}
}  // namespace

// Disables, then runs the destroy calls, then removes the owner, which deletes. An object that is
// neither a scene object nor a component is left alone.
void Scene::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* o = dynamic_cast<SceneObject*>(object)) {
        if (o->activeInHierarchy()) o->PropagateActivation(false);
        RunDestroyTree(*o);
        // Read after the calls above, since they may have moved the object.
        Transform* parent = o->transform().parent();
        if (parent) {
            parent->gameObject().DetachChild(o);  // the returned owner deletes it
        } else {
            DetachRoot(o);
        }
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) return;  // a transform goes with its object
        c->RunDestroy();
        SceneObject& owner = c->gameObject();
        auto& comps = owner.components_;
        comps.erase(std::remove_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == c; }), comps.end());
    }
}

void Scene::RunDestruction() {
    // Destroy calls can queue more objects, so the queue is taken in batches until none are left.
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& r : batch)
            if (r) DestroyImmediate(r.Get());
    }
}

void Scene::LoadScene(const std::function<void()>& build) {
    // Gathered first because DestroyImmediate erases from roots_. Only a root's own mark counts
    // here; a marked child goes with an unmarked root.
    std::vector<SceneObject*> doomed;
    for (auto& r : roots_)
        if (!r->SurvivesLoads()) doomed.push_back(r.get());
    for (auto* o : doomed) DestroyImmediate(o);
    if (build) build();
}

void Scene::SetPaused(bool paused) {
    if (paused_ == paused) return;
    // Set before the calls, so a component asking IsPaused() gets the new state. Disabled
    // components of active objects are told too.
    paused_ = paused;
    std::vector<Ref<Component>> all;
    ForEachActive([&](SceneObject& o) {
        for (auto& c : o.Components()) all.emplace_back(c.get());
        return true;
    });
    for (auto& c : all)
        if (c) Guarded("OnApplicationPause", c.Get(), [&] { c->OnApplicationPause(paused); });
}

void Scene::SetFocused(bool focused) {
    // The scene starts focused, so a first SetFocused(true) tells nobody.
    if (focused_ == focused) return;
    focused_ = focused;
    std::vector<Ref<Component>> all;
    ForEachActive([&](SceneObject& o) {
        for (auto& c : o.Components()) all.emplace_back(c.get());
        return true;
    });
    for (auto& c : all)
        if (c) Guarded("OnApplicationFocus", c.Get(), [&] { c->OnApplicationFocus(focused); });
}

void Scene::ApplicationQuit() {
    if (quitDelivered_) return;
    // Set first, so a component that calls this again from its handler does not repeat the round.
    quitDelivered_ = true;
    std::vector<Ref<Component>> all;
    ForEachActive([&](SceneObject& o) {
        for (auto& c : o.Components()) all.emplace_back(c.get());
        return true;
    });
    for (auto& c : all)
        if (c) Guarded("OnApplicationQuit", c.Get(), [&] { c->OnApplicationQuit(); });
}

void Scene::Clear() {
    while (!roots_.empty()) DestroyImmediate(roots_.back().get());
    // Emptied after the roots, as their destroy calls may have queued more. Systems, pause and
    // focus state and the serial counter are kept.
    pendingStart_.clear();
    pendingDestroy_.clear();
    quitDelivered_ = false;
}

}  // namespace engine
