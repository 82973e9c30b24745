/*
 * Computes world placement by climbing the parent chain on each request; no matrix is cached, so
 * nothing can go stale. Setters store local values and call Touch, which raises the version of the
 * whole subtree. Changes of parent or order pass ownership between SceneObjects and the Scene,
 * while the links between transforms are plain pointers. RectTransform joins in by overriding
 * GetLocalPosition and StoreLocalPosition, which derive the position from anchors and the parent's
 * rectangle.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/ComponentCast.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Descendants are included because their world placement changes with this one.
void Transform::Touch() {
    ++version_;
    for (auto* c : children_) c->Touch();
}

void Transform::SetLocalPosition(Vec3 p) {
    StoreLocalPosition(p);
    Touch();
}
void Transform::SetLocalEulerAngles(Vec3 e) {
    euler_ = e;
    Touch();
}
void Transform::SetLocalRotationZ(float degrees) {
    euler_.z = degrees;
    Touch();
}
void Transform::SetLocalScale(Vec3 s) {
    scale_ = s;
    Touch();
}

// A point is scaled first, then turned, then moved. With position (10, 0), 90 degrees and scale 2,
// the point (1, 0) goes to (2, 0), (0, 2) and finally (10, 2). Only the z angle takes part.
glm::mat4 Transform::LocalToWorld() const {
    glm::mat4 local = glm::translate(glm::mat4(1), GetLocalPosition());
    local = glm::rotate(local, glm::radians(euler_.z), Vec3(0, 0, 1));
    local = glm::scale(local, scale_);
    return parent_ ? parent_->LocalToWorld() * local : local;
}

// Needs a scale other than zero on each axis all the way up, since a matrix that flattens an axis
// has no inverse.
glm::mat4 Transform::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

Vec3 Transform::TransformPoint(Vec3 p) const {
    return Vec3(LocalToWorld() * glm::vec4(p, 1));
}
Vec3 Transform::InverseTransformPoint(Vec3 p) const {
    return Vec3(WorldToLocal() * glm::vec4(p, 1));
}

Vec3 Transform::position() const {
    return Vec3(LocalToWorld()[3]);
}

void Transform::SetPosition(Vec3 p) {
    Vec3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
    SetLocalPosition(local);
}

// A plain sum that is not wrapped: 350 under a parent at 20 gives 370.
float Transform::rotationZ() const {
    return euler_.z + (parent_ ? parent_->rotationZ() : 0.0f);
}

void Transform::SetRotationZ(float degrees) {
    SetLocalRotationZ(degrees - (parent_ ? parent_->rotationZ() : 0.0f));
}

Vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * scale_ : scale_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Starts at the new parent itself, so attaching a transform to itself is refused as well.
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) throw std::invalid_argument("a transform cannot become its own descendant");
    // All of this depends on the old parent and must be read before detaching.
    Vec3 worldPos = position();
    float worldRot = rotationZ();
    Vec3 worldScale = lossyScale();
    SceneObject& self = gameObject();
    bool wasActive = self.activeInHierarchy();

    // Keeps the object alive between its two owners.
    std::unique_ptr<SceneObject> owned;
    if (parent_) {
        owned = parent_->gameObject().DetachChild(&self);
    } else {
        owned = Scene::Current().DetachRoot(&self);
    }
    if (parent) {
        parent->gameObject().AdoptChild(std::move(owned));
    } else {
        Scene::Current().AdoptRoot(std::move(owned));
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotationZ(worldRot);
        Vec3 ps = parent ? parent->lossyScale() : Vec3(1);
        // Undoes the new parent's scale: world scale 6 under a parent at 2 is stored as 3. Where
        // the parent's scale is 0 no value could restore it, and 0 avoids the division.
        scale_ = Vec3(ps.x ? worldScale.x / ps.x : 0, ps.y ? worldScale.y / ps.y : 0, ps.z ? worldScale.z / ps.z : 0);
    }
    Touch();
    bool nowActive = self.activeInHierarchy();
    // Components are notified only if the move changed the effective state, for example from a
    // hidden parent to a visible one.
    if (nowActive != wasActive) self.PropagateActivation(nowActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range("child index out of range");
    return children_[index];
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto& sib = parent_->children_;
        for (size_t i = 0; i < sib.size(); ++i)
            if (sib[i] == this) return static_cast<int>(i);
        return 0;
    }
    auto& roots = Scene::Current().Roots();
    for (size_t i = 0; i < roots.size(); ++i)
        if (&roots[i]->transform() == this) return static_cast<int>(i);
    return 0;
}

// The object is taken out first, so the index counts the siblings without it. A parentless object
// outside the scene has no siblings to be ordered among and is only touched.
void Transform::SetSiblingIndex(int index) {
    SceneObject& self = gameObject();
    if (parent_) {
        SceneObject& p = parent_->gameObject();
        auto owned = p.DetachChild(&self);
        p.AdoptChild(std::move(owned), index);
    } else if (self.InScene()) {
        auto owned = Scene::Current().DetachRoot(&self);
        Scene::Current().AdoptRoot(std::move(owned), index);
    }
    Touch();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Empty parts and "." are skipped, so an empty path returns this transform. Going ".." above the
// top ends with null. Among children of equal name the first wins, with no return to try another.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            at = at->parent_;
            continue;
        }
        const Transform* next = nullptr;
        for (auto* c : at->children_)
            if (c->GetName() == part) {
                next = c;
                break;
            }
        at = next;
    }
    return const_cast<Transform*>(at);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::CopyPlacementFrom(const Transform& other) {
    position_ = other.position_;
    euler_ = other.euler_;
    scale_ = other.scale_;
    Touch();
}

// ---- RectTransform ----

Rect RectTransform::ParentRect() const {
    // Without a RectTransform parent the anchors have nothing to span, so size comes from
    // sizeDelta and position from anchoredPosition alone.
    if (auto* pr = ComponentCast<const RectTransform>(parent())) return pr->rect();
    return Rect{0, 0, 0, 0};
}

// Anchors 0 to 1 on a parent 800 wide with sizeDelta.x -20 give a width of 780; with pivot 0.5 the
// left edge is at -390.
Rect RectTransform::rect() const {
    Rect p = ParentRect();
    Vec2 size = Vec2((anchorMax.x - anchorMin.x) * p.width, (anchorMax.y - anchorMin.y) * p.height) + sizeDelta;
    return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec3 RectTransform::GetLocalPosition() const {
    Rect p = ParentRect();
    Vec2 aMin(p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height);
    Vec2 aMax(p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height);
    Vec2 at = aMin + (aMax - aMin) * pivot + anchoredPosition;
    return Vec3(at, position_.z);
}

// The exact reverse of GetLocalPosition, so the two must change together. Only z is kept in
// position_.
void RectTransform::StoreLocalPosition(Vec3 p) {
    Rect pr = ParentRect();
    Vec2 aMin(pr.x + anchorMin.x * pr.width, pr.y + anchorMin.y * pr.height);
    Vec2 aMax(pr.x + anchorMax.x * pr.width, pr.y + anchorMax.y * pr.height);
    anchoredPosition = Vec2(p) - (aMin + (aMax - aMin) * pivot);
    position_.z = p.z;
}

// Solves the size formula of rect() for sizeDelta: width 300 with anchors 0 to 1 on a parent 800
// wide stores -500.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect p = ParentRect();
    if (axis == 0) {
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * p.width;
    } else {
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * p.height;
    }
    Touch();
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeWithCurrentAnchors(0, size.x);
    SetSizeWithCurrentAnchors(1, size.y);
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    Rect r = rect();
    out[0] = TransformPoint(Vec3(r.x, r.y, 0));
    out[1] = TransformPoint(Vec3(r.x, r.y + r.height, 0));
    out[2] = TransformPoint(Vec3(r.x + r.width, r.y + r.height, 0));
    out[3] = TransformPoint(Vec3(r.x + r.width, r.y, 0));
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::Transform)
DEFINE_DESCRIPTION(engine::RectTransform)
