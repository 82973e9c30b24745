#include "engine/storage/BundleAssets.h"

#include <typeindex>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Template.h"
#include "engine/storage/TextAsset.h"

namespace engine::storage {
namespace {

struct Registration {
    std::string kind;
    const std::type_info* type;
    BundleAssets::Maker maker;
};

struct State {
    std::vector<Registration> makers;
    std::vector<std::function<void(const std::type_info&)>> listeners;
};

std::shared_ptr<Object> MakeText(const Bundle&, const Bundle::Entry& entry) {
    return std::make_shared<TextAsset>(entry.name, entry.bytes);
}

State& TheState() {
    static State state = [] {
        State s;
        s.makers.push_back({std::string(BundleAssets::kTemplate), &typeid(Template),
                            [](const Bundle&, const Bundle::Entry& entry) -> std::shared_ptr<Object> {
                                std::string text(entry.bytes.begin(), entry.bytes.end());
                                return std::shared_ptr<Template>(Template::Parse(text, entry.name + ".yaml"));
                            }});
        s.makers.push_back({std::string(BundleAssets::kText), &typeid(TextAsset), MakeText});
        s.makers.push_back({std::string(BundleAssets::kTable), &typeid(TextAsset), MakeText});
        return s;
    }();
    return state;
}

bool Derives(const std::type_info& derived, const std::type_info& base) {
    if (derived == base) return true;
    const reflect::ClassInfo* d = reflect::Registry::Find(std::type_index(derived));
    const reflect::ClassInfo* b = reflect::Registry::Find(std::type_index(base));
    return d && b && d->IsA(b);
}

}  // namespace

void BundleAssets::RegisterMaker(std::string kind, const std::type_info& type, Maker maker) {
    State& s = TheState();
    bool replaced = false;
    for (auto& r : s.makers) {
        if (r.kind == kind && *r.type == type) {
            r.maker = std::move(maker);
            replaced = true;
        }
    }
    if (!replaced) s.makers.push_back({std::move(kind), &type, std::move(maker)});
    for (auto& l : s.listeners) l(type);
}

const BundleAssets::Maker* BundleAssets::Find(std::string_view kind, const std::type_info* type) {
    State& s = TheState();
    for (auto& r : s.makers)
        if (r.kind == kind && (!type || *r.type == *type)) return &r.maker;
    if (!type) return nullptr;
    for (auto& r : s.makers)
        if (r.kind == kind && Derives(*r.type, *type)) return &r.maker;
    return nullptr;
}

std::vector<const std::type_info*> BundleAssets::Types() {
    std::vector<const std::type_info*> out;
    for (auto& r : TheState().makers) {
        bool seen = false;
        for (auto* t : out) seen = seen || *t == *r.type;
        if (!seen) out.push_back(r.type);
    }
    return out;
}

void BundleAssets::OnRegistered(std::function<void(const std::type_info&)> listener) {
    TheState().listeners.push_back(std::move(listener));
}

}  // namespace engine::storage
