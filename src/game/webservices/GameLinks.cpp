/*
 * Turns class and member names into calls and field accesses through the reflection registry. The
 * name-based functions look up the class info, then the member, and only for a non-static member
 * search the current scene for an instance; the variants that take a target start from that
 * object's own class instead. Failures come back as an empty Value or null, so a caller cannot
 * tell a missing link from a method that returns nothing. The panel and toast helpers are built on
 * these same lookups.
 */
#include "game/webservices/GameLinks.h"

#include <fmt/format.h>

#include <set>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"

namespace {

using engine::reflect::ClassInfo;

// The set lives as long as the program, so a call repeated every frame logs its name once. The
// transparent comparator lets count() take the string_view without building a string.
void Missing(std::string_view what) {
    static std::set<std::string, std::less<>> told;
    if (told.count(what)) return;
    told.emplace(what);
    engine::Log::Info(fmt::format("not linked in yet: {}", what));
}

// A null component, or one without class info, counts as no match, so the search loops need no
// checks of their own.
bool IsOfClass(const engine::Component* c, const ClassInfo* cls) {
    const ClassInfo* own = c ? c->GetClass() : nullptr;
    return own && own->IsA(cls);
}

// Matches by name and exact argument count; the kinds of the arguments are not compared, so of two
// overloads with equal counts the first one listed wins. Two arguments do not reach a
// three-parameter method, even if its last parameter has a default in C++. Entries without an
// invoker are skipped.
const engine::reflect::MethodInfo* FindMethod(const ClassInfo* cls, std::string_view method, size_t arity,
                                              const ClassInfo** owner) {
    for (const auto* m : cls->FindMethods(method, owner))
        if (m->arity == static_cast<int>(arity) && m->invoke) return m;
    return nullptr;
}

}  // namespace

// Walks all components found in the scene on each call and stores nothing, so code that needs the
// same instance repeatedly should keep the result while it is alive.
engine::Component* GameLinks::Find(std::string_view cls) {
    const ClassInfo* info = engine::reflect::Registry::Find(cls);
    if (!info) return nullptr;
    for (auto* c : engine::Scene::Current().FindObjectsOfType<engine::Component>())
        if (IsOfClass(c, info)) return c;
    return nullptr;
}

engine::Component* GameLinks::FindOn(const engine::SceneObject* object, std::string_view cls) {
    const ClassInfo* info = engine::reflect::Registry::Find(cls);
    if (!object || !info) return nullptr;
    for (auto& c : object->Components())
        if (IsOfClass(c.get(), info)) return c.get();
    return nullptr;
}

// The method is resolved before the instance, so the two failures log different names:
// "PopTip.ShowPop" when the method is not found, "PopTip (no instance)" when only the object is
// absent.
GameLinks::Value GameLinks::Call(std::string_view cls, std::string_view method, const ValueList& args) {
    const ClassInfo* info = engine::reflect::Registry::Find(cls);
    const ClassInfo* owner = nullptr;
    const auto* m = info ? FindMethod(info, method, args.size(), &owner) : nullptr;
    if (!m) {
        Missing(fmt::format("{}.{}", cls, method));
        return {};
    }
    // Stays null for a static method, which therefore works with no instance in the scene.
    void* self = nullptr;
    if (!m->isStatic) {
        engine::Component* target = Find(cls);
        if (!target) {
            Missing(fmt::format("{} (no instance)", cls));
            return {};
        }
        // invoke takes an untyped pointer, so the conversion must go through owner, the class info
        // reported with the method, which can be a base of the class asked for.
        self = owner->fromObject(target);
    }
    ValueList out = m->invoke(self, args);
    return out.empty() ? Value() : out.front();
}

// Uses the runtime class of the target, so members of a derived class are found through a base
// pointer. A null target is logged as "(none).method" and gives an empty Value.
GameLinks::Value GameLinks::CallOn(engine::Object* target, std::string_view method, const ValueList& args) {
    const ClassInfo* info = target ? target->GetClass() : nullptr;
    const ClassInfo* owner = nullptr;
    const auto* m = info ? FindMethod(info, method, args.size(), &owner) : nullptr;
    if (!m) {
        Missing(fmt::format("{}.{}", info ? info->name : std::string("(none)"), method));
        return {};
    }
    ValueList out = m->invoke(m->isStatic ? nullptr : owner->fromObject(target), args);
    return out.empty() ? Value() : out.front();
}

// A missing field is logged, but a known instance field whose class has no object in the scene
// gives an empty Value silently.
GameLinks::Value GameLinks::Get(std::string_view cls, std::string_view field) {
    const ClassInfo* info = engine::reflect::Registry::Find(cls);
    const ClassInfo* owner = nullptr;
    const auto* f = info ? info->FindField(field, &owner) : nullptr;
    if (!f || !f->get) {
        Missing(fmt::format("{}.{}", cls, field));
        return {};
    }
    if (f->isStatic) return f->get(nullptr);
    engine::Component* target = Find(cls);
    return target ? f->get(owner->fromObject(target)) : Value();
}

// As with Get, a value for an instance field is dropped without a log entry when no instance
// exists; it is not kept for a later one.
void GameLinks::Set(std::string_view cls, std::string_view field, const Value& value) {
    const ClassInfo* info = engine::reflect::Registry::Find(cls);
    const ClassInfo* owner = nullptr;
    const auto* f = info ? info->FindField(field, &owner) : nullptr;
    if (!f || !f->set) {
        Missing(fmt::format("{}.{}", cls, field));
        return;
    }
    if (f->isStatic) {
        f->set(nullptr, value);
    } else if (engine::Component* target = Find(cls)) {
        f->set(owner->fromObject(target), value);
    }
}

GameLinks::Value GameLinks::GetOn(engine::Object* target, std::string_view field) {
    const ClassInfo* info = target ? target->GetClass() : nullptr;
    const ClassInfo* owner = nullptr;
    const auto* f = info ? info->FindField(field, &owner) : nullptr;
    if (!f || !f->get) return {};
    return f->get(f->isStatic ? nullptr : owner->fromObject(target));
}

// A null target is ignored silently, while an object whose class lacks a settable field is logged.
void GameLinks::SetOn(engine::Object* target, std::string_view field, const Value& value) {
    const ClassInfo* info = target ? target->GetClass() : nullptr;
    const ClassInfo* owner = nullptr;
    const auto* f = info ? info->FindField(field, &owner) : nullptr;
    if (!f || !f->set) {
        if (info) Missing(fmt::format("{}.{}", info->name, field));
        return;
    }
    f->set(f->isStatic ? nullptr : owner->fromObject(target), value);
}

void GameLinks::Toast(const std::string& text) {
    Call("PopTip", "ShowPop", {Value(text)});
}

void GameLinks::ShowPanel(LinkedPanelType type, bool isShow) {
    Call("PanelManager", "Show", {Value(static_cast<int>(type)), Value(isShow)});
}

// Accepts either a scene object or a component, which stands for the object it sits on. A null
// reference fails both casts and gives null.
engine::SceneObject* GameLinks::ObjectOf(const Value& v) {
    if (v.GetKind() != Value::Kind::Object) return nullptr;
    engine::Object* o = v.AsObject().Get();
    if (auto* so = dynamic_cast<engine::SceneObject*>(o)) return so;
    if (auto* c = dynamic_cast<engine::Component*>(o)) return &c->gameObject();
    return nullptr;
}

engine::Component* GameLinks::ComponentOf(const Value& v) {
    if (v.GetKind() != Value::Kind::Object) return nullptr;
    return dynamic_cast<engine::Component*>(v.AsObject().Get());
}

// The loader is used only if its class, its method and an instance all exist; otherwise the panel
// is looked up in the scene by name. In that second case loaded runs before this returns, or not
// at all if nothing is found.
void GameLinks::GetPanel(LinkedPosTrans anchor, const std::string& name,
                         std::function<void(engine::SceneObject*)> loaded) {
    const ClassInfo* app = engine::reflect::Registry::Find("GameApplication");
    if (app && !app->FindMethods("GetPanel").empty() && Find("GameApplication")) {
        // Captures loaded by copy, so the callback stays valid if the loader runs it after this
        // function has returned. It may receive null, when the loader passes nothing or something
        // that is not an object.
        engine::reflect::Function act = [loaded](std::span<const Value> args) -> ValueList {
            if (loaded) loaded(args.empty() ? nullptr : ObjectOf(args[0]));
            return {};
        };
        Call("GameApplication", "GetPanel", {Value(static_cast<int>(anchor)), Value(name), Value(act)});
        return;
    }
    Missing("GameApplication.GetPanel");
    engine::SceneObject* placed = engine::Scene::Current().FindByPath(name);
    if (placed && loaded) loaded(placed);
}

void GameLinks::FitToBackground(engine::SceneObject& panel) {
    panel.transform().SetLocalScale({1, 1, 1});
    engine::SceneObject* bg = ObjectOf(Get("GameApplication", "bg"));
    auto* from = bg ? bg->rectTransform() : nullptr;
    auto* to = panel.rectTransform();
    // Without a background or a rect transform on either side the panel keeps its size; only the
    // scale has been reset.
    if (from && to) to->SetSize(from->size());
}
