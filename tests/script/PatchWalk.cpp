#include "PatchWalk.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <set>

#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"

namespace {

using engine::reflect::ClassInfo;
using engine::reflect::PatchSlot;
using engine::reflect::Value;
using engine::reflect::ValueList;

struct Record {
    int calls = 0;
    Value self;
};

// The instance a walk calls methods on, and what a patch receives as its `self`.
struct Instance {
    void* self = nullptr;
    const void* identity = nullptr;
    std::unique_ptr<engine::SceneObject> holder = MakeHolder();
    std::vector<std::unique_ptr<engine::Object>> owned;
    engine::reflect::Boxed boxed;

    // A hidden object: components are made on it without OnCreate or OnEnable running.
    static std::unique_ptr<engine::SceneObject> MakeHolder() {
        auto holder = std::make_unique<engine::SceneObject>("PatchWalk");
        holder->SetActive(false);
        return holder;
    }
    engine::Object* Create(const ClassInfo& cls) {
        if (cls.IsA(&engine::reflect::InfoOf<engine::Component>())) return &holder->AddComponent(cls);
        owned.emplace_back(cls.createObject());
        return owned.back().get();
    }
};

const void* IdentityOf(const Value& v) {
    if (v.GetKind() == Value::Kind::Object) return v.AsObject().Get();
    if (v.GetKind() == Value::Kind::Boxed) return v.AsBoxed().ptr.get();
    return nullptr;
}

// Runs a routine to its first wait; the hook sits before the body's first line.
void RunOnce(const Value& result) {
    engine::Routine routine = engine::reflect::FromValue<engine::Routine>(result);
    if (auto h = routine.Release()) {
        h.resume();
        h.destroy();
    }
}

// None for every argument, but a fresh object where an object must be passed by reference.
ValueList Arguments(const engine::reflect::MethodInfo& m, Instance& instance) {
    ValueList args(static_cast<size_t>(m.arity));
    for (size_t i = 0; i < args.size() && i < m.params.size(); ++i) {
        const ClassInfo* type = engine::reflect::Registry::Find(m.params[i]);
        if (type && type->isObject && type->createObject)
            args[i] = Value(engine::Ref<engine::Object>(instance.Create(*type)));
    }
    return args;
}

// The class to make for `cls`: itself when it can be made, else the first described class that
// derives from it and can be.
const ClassInfo* MakeableAs(const ClassInfo& cls, const PatchWalkMakers& makers) {
    auto makeable = [&](const ClassInfo& c) {
        return c.isObject ? c.createObject != nullptr : (c.createBoxed != nullptr || makers.count(&c) > 0);
    };
    if (makeable(cls)) return &cls;
    for (const ClassInfo* other : engine::reflect::Registry::All())
        if (other != &cls && other->IsA(&cls) && makeable(*other)) return other;
    return nullptr;
}

bool Make(const ClassInfo& cls, Instance& out, std::string& problem, const PatchWalkMakers& makers) {
    const ClassInfo* made = MakeableAs(cls, makers);
    if (!made) {
        problem =
            "cannot be made from its description, nor as a class derived from it (it needs a default "
            "constructor)";
        return false;
    }
    if (made->isObject) {
        engine::Object* obj = out.Create(*made);
        out.self = made->Upcast(made->fromObject(obj), &cls);
        out.identity = cls.isObject ? static_cast<const void*>(obj) : out.self;
        return true;
    }
    auto maker = makers.find(made);
    out.boxed = maker != makers.end() ? maker->second() : made->createBoxed();
    out.self = made->Upcast(out.boxed.ptr.get(), &cls);
    out.identity = out.self;
    return true;
}

void WalkClass(const ClassInfo& cls, PatchWalkReport& report, const PatchWalkMakers& makers) {
    auto problem = [&](const std::string& member, const std::string& what) {
        report.problems.push_back(fmt::format("{}.{}: {}", cls.name, member, what));
    };
    std::map<PatchSlot*, Record> records;
    std::vector<PatchSlot*> slots;
    for (const auto& m : cls.methods) slots.push_back(m.slot);
    if (cls.ctorSlot) slots.push_back(cls.ctorSlot);
    for (PatchSlot* slot : slots) {
        slot->Set([&records, slot](std::span<const Value> args) -> ValueList {
            Record& r = records[slot];
            ++r.calls;
            r.self = args.empty() ? Value() : args[0];
            return {};
        });
    }
    report.slots += static_cast<int>(slots.size());

    Instance instance;
    std::string makeProblem;
    if (!Make(cls, instance, makeProblem, makers)) {
        problem("ctor", makeProblem);
    } else {
        const Record& ctor = records[cls.ctorSlot];
        if (ctor.calls != 1 || IdentityOf(ctor.self) != instance.identity)
            problem("ctor", "the constructor does not end with HOTFIX_CTOR()");
        for (const auto& m : cls.methods) {
            if (!m.invoke) {
                problem(m.name, "cannot be called through its description (its parameters need defaults)");
                continue;
            }
            int before = records[m.slot].calls;
            ValueList args = Arguments(m, instance);
            try {
                ValueList results = m.invoke(m.isStatic ? nullptr : instance.self, args);
                if (m.isRoutine && !results.empty()) RunOnce(results[0]);
            } catch (const std::exception&) {
                // A recorder returns nothing, which not every result type accepts; the call counts.
            }
            const Record& r = records[m.slot];
            std::string slotName = m.SlotName();
            if (r.calls != before + 1)
                problem(slotName, "the method does not reach its slot: its hook is missing or names another");
            else if (!m.isStatic && IdentityOf(r.self) != instance.identity)
                problem(slotName, "the hook does not pass the object first");
        }
    }
    instance = Instance();
    for (PatchSlot* slot : slots) slot->Clear();
}

}  // namespace

PatchWalkReport WalkPatchable(const engine::script::BindingConfig& config,
                              const std::function<bool(const ClassInfo&)>& include, const PatchWalkMakers& makers) {
    PatchWalkReport report;
    for (const std::string& name : config.hotfixTypes) {
        const ClassInfo* cls = engine::reflect::Registry::Find(name);
        if (!cls)
            report.notDescribed.push_back(name);
        else if (!cls->patchable && include(*cls))
            report.problems.push_back(name + ": on the hot-fix list, but not PATCHABLE: its methods carry no hook");
    }
    // A copy: making instances may describe further classes.
    std::vector<const ClassInfo*> all = engine::reflect::Registry::All();
    // A class template is one class, however many of its instances the program uses; the slots of
    // each instance are walked.
    std::set<std::string> classes;
    for (const ClassInfo* cls : all) {
        if (!cls->patchable || !include(*cls)) continue;
        classes.insert(cls->name.substr(0, cls->name.find('<')));
        WalkClass(*cls, report, makers);
    }
    report.classes = static_cast<int>(classes.size());
    return report;
}
