#pragma once
// Place, turn and size of a scene object, and its place in the hierarchy. RectTransform adds the
// anchored layout of user-interface objects; its local position follows from anchors and pivot.
#include <vector>

#include "engine/reflect/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform : public Component {
    DESCRIBED(Transform, Component)
public:
    Vec3 localPosition() const { return GetLocalPosition(); }
    void SetLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return euler_; }
    void SetLocalEulerAngles(Vec3 e);
    float localRotationZ() const { return euler_.z; }
    void SetLocalRotationZ(float degrees);
    Vec3 localScale() const { return scale_; }
    void SetLocalScale(Vec3 s);

    // World placement. A 2D engine: x and y place, z sorts; turns are about z.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    float rotationZ() const;
    void SetRotationZ(float degrees);
    Vec3 lossyScale() const;
    glm::mat4 LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 p) const;
    Vec3 InverseTransformPoint(Vec3 p) const;

    Transform* parent() const { return parent_; }
    // Attaches under `parent` (none: the top of the scene). worldPositionStays keeps the world
    // placement; otherwise the local values stay.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;  // throws on a bad index
    const std::vector<Transform*>& Children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A child path such as "Panel/Bar"; hidden objects count. None when missing.
    Transform* Find(std::string_view path) const;
    Transform* root();
    bool IsChildOf(const Transform* other) const;

    // Raised whenever this transform or one above it moves; physics and layout listen.
    uint64_t Version() const { return version_; }
    void Touch();

    void CopyPlacementFrom(const Transform& other);

protected:
    virtual Vec3 GetLocalPosition() const { return position_; }
    virtual void StoreLocalPosition(Vec3 p) { position_ = p; }

    Vec3 position_{0, 0, 0};
    Vec3 euler_{0, 0, 0};
    Vec3 scale_{1, 1, 1};

private:
    friend class SceneObject;
    friend class Scene;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t version_ = 0;
};

class RectTransform : public Transform {
    DESCRIBED(RectTransform, Transform)
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition{0, 0};

    // The rectangle in this object's own space (pivot at the origin), in canvas pixels.
    Rect rect() const;
    Vec2 size() const { return Vec2(rect().width, rect().height); }
    // Sets the size along an axis (0 x, 1 y), keeping anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    void SetSize(Vec2 size);
    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 out[4]) const;

protected:
    Vec3 GetLocalPosition() const override;
    void StoreLocalPosition(Vec3 p) override;

private:
    Rect ParentRect() const;
};

}  // namespace engine

DESCRIBE_SHARED(engine::Transform, position_, euler_, scale_, SetParent, GetChild, childCount, SetSiblingIndex,
                SetAsLastSibling, SetAsFirstSibling, GetSiblingIndex, SetLocalPosition, SetLocalScale, SetPosition,
                position, localPosition, localScale, SetLocalEulerAngles, localEulerAngles)
DESCRIBE_SHARED(engine::RectTransform, anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition, rect,
                SetSizeWithCurrentAnchors)
