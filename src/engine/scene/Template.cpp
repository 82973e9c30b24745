/*
 * Builds a scene object tree from YAML in two passes. Reader::ReadObject first creates objects,
 * placement and components recursively and queues each component field it meets. ResolveAll then
 * converts the queued nodes and stores them, so a field may name an object that appears later in
 * the file. Conversion is steered by reflection: the value a field holds now tells which kind of
 * value to read. Assets and other templates come from resolver functions kept in process-wide
 * statics, which must be set before a Parse that needs them.
 */
#include "engine/scene/Template.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <map>
#include <typeindex>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Asset resolvers by the type they deliver, in order of registration. As a function-local static
// the map is built on first use, so registering during static initialisation works too.
std::map<std::type_index, std::vector<Template::AssetResolver>>& Resolvers() {
    static std::map<std::type_index, std::vector<Template::AssetResolver>> r;
    return r;
}
Template::TemplateResolver& TemplateLookup() {
    static Template::TemplateResolver r;
    return r;
}

using reflect::ClassInfo;
using reflect::FieldInfo;
using reflect::Value;
using K = Value::Kind;

// A field assignment waiting for the whole tree to exist. The raw component pointer stays good
// while subtrees are attached, because only the owning unique_ptr moves, not the object behind it.
struct Pending {
    Component* component;
    const ClassInfo* owner;
    const FieldInfo* field;
    YAML::Node node;
    SceneObject* base;  // paths are relative to this object
};

// Holds the state of one Parse: the file name for messages and the queue of fields. ResolveAll has
// to run after the outermost ReadObject has returned, while that tree is still alive.
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    [[noreturn]] void Fail(const YAML::Node& at, const std::string& what) const {
        int line = at.IsDefined() ? at.Mark().line + 1 : 0;
        throw TemplateError(fmt::format("{}:{}: {}", file_, line, what));
    }

    // A null base marks the outermost object, which then becomes the base for paths itself. Nested
    // children receive the same base, so "." in a deeply nested component still means the root of
    // this template, not the object it sits on.
    std::unique_ptr<SceneObject> ReadObject(const YAML::Node& node, SceneObject* base) {
        if (!node.IsMap()) Fail(node, "an object must be a mapping");
        std::unique_ptr<SceneObject> obj;
        if (auto use = node["use"]) {
            // An empty std::function would throw when called, so having no resolver is treated
            // like an unknown name and gets a file and line.
            const Template* other = TemplateLookup() ? TemplateLookup()(use.as<std::string>()) : nullptr;
            if (!other) Fail(use, fmt::format("unknown template '{}'", use.as<std::string>()));
            obj = Scene::CopyFree(other->Root());
        } else {
            // The constructor decides between Transform and RectTransform, so rect has to be read
            // before anything else is applied.
            obj = std::make_unique<SceneObject>("Object", node["rect"] && node["rect"].as<bool>());
        }
        SceneObject* self = obj.get();
        SceneObject* pathBase = base ? base : self;
        static const char* known[] = {
            "name",       "use",      "rect",      "active",    "tag",   "layer", "position",
            "rotation",   "scale",    "anchorMin", "anchorMax", "pivot", "size",  "anchoredPosition",
            "components", "children", "set",       "note"};
        // Runs before any value is applied, so a misspelt key is an error instead of being
        // silently ignored. A new key must be added to the list above as well as read below; note
        // is accepted and never read.
        for (auto it = node.begin(); it != node.end(); ++it) {
            std::string key = it->first.as<std::string>();
            if (std::find(std::begin(known), std::end(known), key) == std::end(known))
                Fail(it->first, fmt::format("unknown key '{}'", key));
        }
        // Keys that are absent change nothing, so an object made through use keeps what its copy
        // came with.
        if (auto n = node["name"]) self->SetName(n.as<std::string>());
        if (auto n = node["active"]) self->SetActive(n.as<bool>());
        if (auto n = node["tag"]) self->tag = n.as<std::string>();
        if (auto n = node["layer"]) self->layer = n.as<int>();
        ReadPlacement(node, *self);
        if (auto comps = node["components"]) {
            if (!comps.IsSequence()) Fail(comps, "components must be a list");
            for (const auto& c : comps) ReadComponent(c, *self, pathBase);
        }
        if (auto kids = node["children"]) {
            if (!kids.IsSequence()) Fail(kids, "children must be a list");
            // The child is read completely, its own children included, before it is attached. Its
            // transform therefore has no parent yet while its placement is read.
            for (const auto& k : kids) self->AdoptChild(ReadObject(k, pathBase));
        }
        // Overrides come last for two reasons: their paths can reach only components and children
        // that already exist, and the queue is worked off in order, so an override replaces a
        // value queued earlier for the same field.
        if (auto set = node["set"]) {
            if (!set.IsMap()) Fail(set, "set must be a mapping");
            for (auto it = set.begin(); it != set.end(); ++it) ReadOverride(it->first, it->second, *self);
        }
        return obj;
    }

    void ResolveAll() {
        for (auto& p : pending_) {
            // Conversion stays outside the try block because its errors already carry file and
            // line. Only what the setter throws is wrapped below. The current value is read at
            // this moment, so a record given in part builds on earlier entries for the same field.
            Value v = Convert(p.node, p.field->get(p.owner->fromObject(p.component)), p.field, p.base);
            try {
                p.field->set(p.owner->fromObject(p.component), v);
            } catch (const std::exception& e) {
                Fail(p.node, fmt::format("field '{}': {}", p.field->name, e.what()));
            }
        }
        pending_.clear();
    }

private:
    // With two numbers z comes from the fallback: position [3, 4] on an object at z 5 gives (3, 4,
    // 5), and scale [2, 3] gives (2, 3, 1).
    Vec3 Vec(const YAML::Node& n, Vec3 fallback) {
        if (!n.IsSequence() || n.size() < 2 || n.size() > 3) Fail(n, "expected [x, y] or [x, y, z]");
        return Vec3(n[0].as<float>(), n[1].as<float>(), n.size() > 2 ? n[2].as<float>() : fallback.z);
    }

    void ReadPlacement(const YAML::Node& node, SceneObject& o) {
        Transform& t = o.transform();
        RectTransform* rt = o.rectTransform();
        const char* rectOnly[] = {"anchorMin", "anchorMax", "pivot", "size", "anchoredPosition"};
        // A plain Transform has nowhere to store these values, so they are refused rather than
        // dropped.
        for (const char* k : rectOnly)
            if (node[k] && !rt) Fail(node[k], fmt::format("'{}' needs a user-interface object (rect: true)", k));
        if (rt) {
            if (auto n = node["anchorMin"]) rt->anchorMin = Vec2(Vec(n, {}));
            if (auto n = node["anchorMax"]) rt->anchorMax = Vec2(Vec(n, {}));
            if (auto n = node["pivot"]) rt->pivot = Vec2(Vec(n, {}));
            if (auto n = node["size"]) {
                rt->sizeDelta = Vec2(Vec(n, {}));
            } else if (node["anchorMin"] || node["anchorMax"]) {
                // Anchors that stretch along an axis, with no size given, fit the parent exactly
                // along it (not the 100 units larger that a new rectangle's size would make it).
                if (rt->anchorMin.x != rt->anchorMax.x) rt->sizeDelta.x = 0;
                // Each axis is judged alone. On a new rectangle, anchorMin [0, 0.5] with anchorMax
                // [1, 0.5] stretches only along x, so sizeDelta becomes (0, 100).
                if (rt->anchorMin.y != rt->anchorMax.y) rt->sizeDelta.y = 0;
            }
            if (auto n = node["anchoredPosition"]) rt->anchoredPosition = Vec2(Vec(n, {}));
        }
        // On a RectTransform this goes through the anchors and writes anchoredPosition, so it must
        // follow them, and it wins over an anchoredPosition key. For a new object, which has no
        // parent here, the parent rectangle is empty: [10, 20, 5] is stored as anchoredPosition
        // (10, 20) and z 5.
        if (auto n = node["position"]) t.SetLocalPosition(Vec(n, t.localPosition()));
        if (auto n = node["rotation"]) t.SetLocalRotationZ(n.as<float>());
        if (auto n = node["scale"]) {
            if (n.IsScalar()) {
                float s = n.as<float>();
                t.SetLocalScale(Vec3(s, s, 1));
            } else {
                t.SetLocalScale(Vec(n, Vec3(1)));
            }
        }
    }

    void ReadComponent(const YAML::Node& node, SceneObject& o, SceneObject* base) {
        if (!node.IsMap() || !node["type"]) Fail(node, "a component needs a type");
        std::string type = node["type"].as<std::string>();
        const ClassInfo* cls = reflect::Registry::Find(type);
        if (!cls) Fail(node["type"], fmt::format("unknown component type '{}'", type));
        Component* c = nullptr;
        // An object is constructed with its transform, so an entry of a transform type sets fields
        // on that one instead of adding a second.
        if (cls->IsA(&reflect::InfoOf<Transform>())) {
            c = &o.transform();
        } else {
            if (!cls->createObject || !cls->IsA(&reflect::InfoOf<Component>()))
                Fail(node["type"], fmt::format("'{}' is not a component", type));
            c = &o.AddComponent(*cls);
        }
        for (auto it = node.begin(); it != node.end(); ++it) {
            std::string key = it->first.as<std::string>();
            if (key == "type") continue;
            if (key == "enabled") {
                // Applied at once, since a plain flag depends on no other object; all remaining
                // keys wait in the queue.
                c->SetEnabled(it->second.as<bool>());
                continue;
            }
            QueueField(*c, *cls, key, it->first, it->second, base);
        }
    }

    // Name and access errors are raised here, while the key node is at hand; errors in the value
    // appear in ResolveAll. FindField also yields the owner, whose fromObject gives the pointer
    // that the field's get and set work on.
    void QueueField(Component& c, const ClassInfo& cls, const std::string& key, const YAML::Node& keyNode,
                    const YAML::Node& value, SceneObject* base) {
        const ClassInfo* owner = nullptr;
        const FieldInfo* f = cls.FindField(key, &owner);
        if (!f || f->isStatic) Fail(keyNode, fmt::format("'{}' has no field '{}'", cls.name, key));
        if (!f->convertible)
            Fail(keyNode, fmt::format("field '{}' of '{}' cannot be set from a template", key, cls.name));
        pending_.push_back({&c, owner, f, value, base});
    }

    // "path:Component.field" inside a placed template.
    void ReadOverride(const YAML::Node& keyNode, const YAML::Node& value, SceneObject& self) {
        std::string key = keyNode.as<std::string>();
        // The path ends at the first colon and the field begins after the last dot.
        // ".:Slider.value" has its colon at 1 and its last dot at 8, giving path ".", type
        // "Slider" and field "value". A key such as ".:Slider" fails because its only dot lies
        // before the colon.
        auto colon = key.find(':');
        auto dot = key.rfind('.');
        if (colon == std::string::npos || dot == std::string::npos || dot < colon)
            Fail(keyNode, "an override is written path:Component.field");
        std::string path = key.substr(0, colon);
        std::string type = key.substr(colon + 1, dot - colon - 1);
        std::string field = key.substr(dot + 1);
        Transform* t = path == "." ? &self.transform() : self.transform().Find(path);
        if (!t) Fail(keyNode, fmt::format("no object '{}'", path));
        const ClassInfo* cls = reflect::Registry::Find(type);
        if (!cls) Fail(keyNode, fmt::format("unknown component type '{}'", type));
        Component* c = t->gameObject().GetComponent(*cls);
        if (!c) Fail(keyNode, fmt::format("'{}' has no {}", path, type));
        // The field is looked up in the component's actual class, so if that derives from the
        // class named in the key, its own fields can be set too. Paths in the value start at the
        // placed object, not at the root of the outer template.
        QueueField(*c, *c->GetClass(), field, keyNode, value, &self);
    }

    // Decides whether text in a reference field is a path or an asset key. A type that is neither
    // Object, SceneObject nor a registered component is taken for an asset.
    bool IsSceneType(const std::type_info* type) {
        if (*type == typeid(Object) || *type == typeid(SceneObject)) return true;
        const ClassInfo* cls = reflect::Registry::Find(std::type_index(*type));
        return cls && cls->IsA(&reflect::InfoOf<Component>());
    }

    // A null or empty value clears the reference without an error. Anything else must resolve, or
    // reading fails.
    Value ResolveRef(const YAML::Node& node, const std::type_info* type, SceneObject* base) {
        if (node.IsNull()) return Value(Ref<Object>());
        std::string text = node.as<std::string>();
        if (text.empty()) return Value(Ref<Object>());
        if (!IsSceneType(type)) {
            auto it = Resolvers().find(std::type_index(*type));
            if (it == Resolvers().end()) Fail(node, fmt::format("no assets of this type can be named ('{}')", text));
            Ref<Object> asset;
            for (auto r = it->second.rbegin(); r != it->second.rend() && !asset; ++r) asset = (*r)(text);
            if (!asset) Fail(node, fmt::format("unknown asset '{}'", text));
            return Value(asset);
        }
        std::string path = text, compName;
        // "Bar/Label:Text" becomes path "Bar/Label" and component "Text". With nothing before the
        // colon, as in ":Text", the base object itself is searched.
        if (auto colon = text.find(':'); colon != std::string::npos) {
            path = text.substr(0, colon);
            compName = text.substr(colon + 1);
        }
        Transform* t = (path == "." || path.empty()) ? &base->transform() : base->transform().Find(path);
        if (!t) Fail(node, fmt::format("no object '{}' in this template", path));
        SceneObject& o = t->gameObject();
        const ClassInfo* want = nullptr;
        if (!compName.empty()) {
            want = reflect::Registry::Find(compName);
            if (!want) Fail(node, fmt::format("unknown component type '{}'", compName));
        } else if (*type != typeid(Object) && *type != typeid(SceneObject)) {
            // The field's type picks the component when the text names none. IsSceneType has
            // already found this class in the registry. Fields of type Object or SceneObject leave
            // want null and receive the object itself.
            want = reflect::Registry::Find(std::type_index(*type));
        }
        if (!want) return Value(Ref<Object>(&o));
        if (want->IsA(&reflect::InfoOf<Transform>())) return Value(Ref<Object>(&o.transform()));
        Component* c = o.GetComponent(*want);
        if (!c) Fail(node, fmt::format("'{}' has no {}", path, want->name));
        return Value(Ref<Object>(c));
    }

    // Guesses the type when the field gives no hint. A number counts only if the whole text is
    // used up: "12" is an integer, "1.5" stops stoll after one character and is read by stod, and
    // "10px" stops both and stays text.
    Value Scalar(const YAML::Node& node) {
        const std::string& s = node.Scalar();
        if (s == "true" || s == "True") return Value(true);
        if (s == "false" || s == "False") return Value(false);
        try {
            size_t used = 0;
            long long i = std::stoll(s, &used);
            if (used == s.size()) return Value(static_cast<int64_t>(i));
            double d = std::stod(s, &used);
            if (used == s.size()) return Value(d);
        } catch (const std::exception&) {
        }
        return Value(s);
    }

    // f is null for list elements, which are then judged by their sample alone. A TemplateError
    // thrown inside passes the catch below untouched; only errors of the YAML library are given a
    // position there.
    Value Convert(const YAML::Node& node, const Value& sample, const FieldInfo* f, SceneObject* base) {
        try {
            if (f && f->objectType && !f->isList) return ResolveRef(node, f->objectType, base);
            switch (sample.GetKind()) {
                case K::Bool:
                    return Value(node.as<bool>());
                case K::Int:
                    return Value(node.as<int64_t>());
                case K::Number:
                    return Value(node.as<double>());
                case K::Text:
                    return Value(node.IsNull() ? std::string() : node.as<std::string>());
                case K::List: {
                    if (!node.IsSequence()) Fail(node, "expected a list");
                    reflect::ValueList out;
                    // Without an element sample the elements have kind None, so Scalar guesses the
                    // type of each.
                    Value elem = f && f->elementSample ? f->elementSample() : Value();
                    for (const auto& e : node) {
                        if (f && f->objectType) {
                            out.push_back(ResolveRef(e, f->objectType, base));
                        } else {
                            out.push_back(Convert(e, elem, nullptr, base));
                        }
                    }
                    return Value(std::move(out));
                }
                case K::Boxed:
                    return Record(node, sample, base);
                case K::None:
                    if (node.IsScalar()) return Scalar(node);
                    if (node.IsNull()) return Value();
                    Fail(node, "cannot tell what this value is");
                default:
                    Fail(node, "this field cannot be written in a template");
            }
        } catch (const YAML::Exception& e) {
            Fail(node, fmt::format("bad value: {}", e.msg));
        }
    }

    // Edits go to the box made by boxCopy, so fields the template leaves out keep the sample's
    // values.
    Value Record(const YAML::Node& node, const Value& sample, SceneObject* base) {
        const reflect::Boxed& b = sample.AsBoxed();
        const ClassInfo* cls = b.cls;
        if (!cls || !cls->boxCopy) Fail(node, "this record cannot be written in a template");
        reflect::Boxed box = cls->boxCopy(b.ptr.get());
        if (cls->name == "Color" && node.IsScalar()) {
            *static_cast<Color*>(box.ptr.get()) = Color::FromHex(node.as<std::string>());
            return Value(box);
        }
        // Fields a list can fill, by position. A shorter list is allowed: [1, 2] for a record of
        // three such fields leaves the third as it was.
        std::vector<const FieldInfo*> fields;
        for (auto& fi : cls->fields)
            if (!fi.isStatic && fi.convertible) fields.push_back(&fi);
        auto setOne = [&](const FieldInfo& fi, const YAML::Node& n) {
            void* self = box.ptr.get();
            // The field's present value serves as the sample, so records inside records are
            // handled by the same recursion.
            fi.set(self, Convert(n, fi.get(self), &fi, base));
        };
        if (node.IsSequence()) {
            if (node.size() > fields.size()) Fail(node, fmt::format("{} has {} fields", cls->name, fields.size()));
            for (size_t i = 0; i < node.size(); ++i) setOne(*fields[i], node[i]);
        } else if (node.IsMap()) {
            for (auto it = node.begin(); it != node.end(); ++it) {
                const FieldInfo* fi = cls->FindField(it->first.as<std::string>());
                if (!fi) Fail(it->first, fmt::format("'{}' has no field '{}'", cls->name, it->first.as<std::string>()));
                setOne(*fi, it->second);
            }
        } else {
            Fail(node, fmt::format("expected the fields of {}", cls->name));
        }
        return Value(box);
    }

    std::string file_;
    std::vector<Pending> pending_;
};

}  // namespace

void Template::SetAssetResolver(const std::type_info& type, AssetResolver resolver) {
    auto& chain = Resolvers()[std::type_index(type)];
    if (!resolver) {
        // The emptied entry stays in the map, so a later reference of this type is reported as an
        // unknown asset, not as a type without assets.
        chain.clear();
    } else {
        chain.push_back(std::move(resolver));
    }
}

// There is one lookup for the whole process; setting an empty function makes every use key fail.
void Template::SetTemplateResolver(TemplateResolver resolver) {
    TemplateLookup() = std::move(resolver);
}

// Syntax errors of the YAML library are turned into TemplateError here. If reading fails later,
// the unique_ptr frees the partly built tree and the caller gets nothing.
std::unique_ptr<Template> Template::Parse(std::string_view yaml, std::string fileName) {
    Reader reader(fileName);
    YAML::Node root;
    try {
        root = YAML::Load(std::string(yaml));
    } catch (const YAML::Exception& e) {
        throw TemplateError(fmt::format("{}:{}: {}", fileName, e.mark.line + 1, e.msg));
    }
    auto t = std::make_unique<Template>();
    t->root_ = reader.ReadObject(root, nullptr);
    reader.ResolveAll();
    t->SetName(t->root_->GetName());
    return t;
}

}  // namespace engine
