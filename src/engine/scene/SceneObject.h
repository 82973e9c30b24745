#pragma once
// A scene object: a named node of the scene with a transform, a tag, a layer, an active flag and
// components. Its parent owns it; the scene owns the objects at the top.
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Describe.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class SceneObject : public Object {
    DESCRIBED(SceneObject)
public:
    // A new object at the top of the scene. `rect` gives it a RectTransform.
    static SceneObject& Create(std::string name, bool rect = false);
    // A free object that is in no scene (template prototypes).
    explicit SceneObject(std::string name = "Object", bool rect = false);
    ~SceneObject() override;

    Transform& transform() const { return *transform_; }
    RectTransform* rectTransform() const { return ComponentCast<RectTransform>(transform_); }

    std::string tag = "Untagged";
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Showing runs OnCreate/OnEnable of components that become active (children included);
    // hiding runs OnDisable and ends their routines.
    void SetActive(bool active);

    template <class T>
    T& AddComponent() {
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        AddComponentObject(std::move(owned));
        return ref;
    }
    Component& AddComponent(const reflect::ClassInfo& cls);
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    Component* GetComponent(const std::type_info& type) const;
    Component* GetComponent(const reflect::ClassInfo& cls) const;
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first. Hidden objects only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const SceneObject& o) {
            if (!found) found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](const SceneObject& o) {
            for (auto* c : o.GetComponents<T>()) out.push_back(c);
            return true;
        });
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Keeps the object when another scene is loaded. It does not move.
    void DontDestroyOnLoad() { surviveLoads_ = true; }
    bool SurvivesLoads() const;

    bool IsDestroyPending() const { return destroyPending_; }
    uint64_t Serial() const { return serial_; }
    bool InScene() const;

    // Visits this object and its descendants in order; `visit` returns false to stop.
    void VisitTree(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const;

    // Ownership of children, used by Transform::SetParent and the scene.
    std::unique_ptr<SceneObject> DetachChild(SceneObject* child);
    void AdoptChild(std::unique_ptr<SceneObject> child, int index = -1);
    const std::vector<std::unique_ptr<SceneObject>>& OwnedChildren() const { return owned_; }

    // Called by the scene when the object's effective activity changes.
    void PropagateActivation(bool nowActive);

private:
    void VisitBelow(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const;
    friend class Scene;
    friend class Transform;
    void AddComponentObject(std::unique_ptr<Component> c);

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> owned_;
    bool activeSelf_ = true;
    bool surviveLoads_ = false;
    bool destroyPending_ = false;
    bool inScene_ = false;
    uint64_t serial_ = 0;
    // activeInHierarchy climbs to the root, and the frame's walks ask it of every object. Its answer
    // is kept until anything changes that can change any object's answer (activity, parents,
    // scene membership, destruction), which moves the epoch on.
    static inline uint64_t activityEpoch_ = 1;
    static void ActivityChanged() { ++activityEpoch_; }
    mutable uint64_t activeEpoch_ = 0;
    mutable bool activeKnown_ = false;
};

}  // namespace engine

DESCRIBE_SHARED(engine::SceneObject, tag, layer, SetActive, activeSelf, activeInHierarchy)
