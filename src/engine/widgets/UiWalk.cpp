/*
 * Walks the object tree under a canvas and lists its graphics in drawing order, parents before
 * children, each with its screen transform, clip and inherited group state. Other helpers map
 * between a rectangle's space and the screen, and order the canvases from front to back. Clips are
 * kept in one list and referred to by index, with -1 for none. Drive() is called on the canvas
 * before its matrices are read, so whatever it sets is included.
 */
#include "engine/widgets/UiWalk.h"

#include <algorithm>

#include "engine/graphics/SortingLayers.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/RectMask2D.h"

namespace engine {
namespace {

// Only the rotation about z is kept, as the map is flat.
Affine2 LocalAffine(const Transform& t) {
    Vec3 p = t.localPosition();
    Vec3 s = t.localScale();
    return Affine2::TRS(Vec2(p), t.localEulerAngles().z, Vec2(s));
}

// The upright box around the mapped corners. A 10 by 10 square turned by 45 degrees gives a box
// about 14.1 on each side.
Rect Hull(const Affine2& m, const Rect& r) {
    Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
                 m.Apply({r.x + r.width, r.y})};
    Vec2 lo = c[0], hi = c[0];
    for (auto& p : c) lo = glm::min(lo, p), hi = glm::max(hi, p);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

struct Walker {
    std::vector<UiItem>& items;
    std::vector<ScreenClip>& clips;

    void Visit(const Transform& t, const Affine2& parentToScreen, int clip, float alpha, bool blocks, bool interactable,
               bool isStart) {
        const SceneObject& o = t.gameObject();
        // Leaves out the whole subtree, not just this object.
        if (!o.activeSelf()) return;
        Graphic* graphic = nullptr;
        bool masks = false, showMaskGraphic = true;
        Mask* shaped = nullptr;
        for (auto& c : o.Components()) {
            Component* comp = c.get();
            if (!comp->enabled()) continue;
            if (auto* g = ComponentCast<Graphic>(comp)) {
                // Of several enabled graphics on one object, the first is used.
                if (!graphic) graphic = g;
            } else if (auto* cg = ComponentCast<CanvasGroup>(comp)) {
                // Multiplies down the tree: 0.5 inside 0.5 gives 0.25. The two flags can only be
                // turned off on the way down, never back on.
                alpha *= cg->alpha;
                blocks = blocks && cg->blocksRaycasts;
                interactable = interactable && cg->interactable;
            } else if (auto* m = ComponentCast<Mask>(comp)) {
                masks = true;
                showMaskGraphic = m->showMaskGraphic;
                shaped = m;
            } else if (ComponentCast<RectMask2D>(comp)) {
                masks = true;
            } else if (!isStart) {
                // A nested canvas with its own sorting is left out here with its subtree. The
                // canvas the walk starts from is exempt, or nothing would be collected.
                if (auto* nested = ComponentCast<Canvas>(comp); nested && nested->overrideSorting) return;
            }
        }
        Affine2 toScreen = parentToScreen * LocalAffine(t);
        // Added before this object's own mask is made, so the graphic is clipped by its ancestors'
        // masks and only the children by its own.
        if (graphic) items.push_back({graphic, toScreen, clip, alpha, blocks, interactable, showMaskGraphic});
        if (masks) {
            if (auto* rt = ComponentCast<const RectTransform>(&t)) {
                Rect rect = rt->rect();
                // Outline points are fractions of the rectangle: 0.5 with x = -100 and width 200
                // lands at 0.
                ScreenClip own{Hull(toScreen, rect), {}};
                if (shaped)
                    for (Vec2 p : shaped->Outline())
                        own.shape.push_back(toScreen.Apply({rect.x + p.x * rect.width, rect.y + p.y * rect.height}));
                // A mirroring map turns the outline clockwise.
                if (toScreen.Determinant() < 0) std::reverse(own.shape.begin(), own.shape.end());
                // Already intersected with the enclosing clip, so an item needs just one index
                // however deeply masks are nested.
                clips.push_back(clip >= 0 ? clips[clip].Intersect(own) : std::move(own));
                clip = int(clips.size()) - 1;
            }
        }
        for (Transform* child : t.Children()) Visit(*child, toScreen, clip, alpha, blocks, interactable, false);
    }
};

}  // namespace

Canvas* UiWalk::RootCanvasOf(const Transform& t) {
    Canvas* root = nullptr;
    for (const Transform* at = &t; at; at = at->parent())
        if (auto* c = at->gameObject().GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

Affine2 UiWalk::LocalToScreen(const Transform& t) {
    Canvas* root = RootCanvasOf(t);
    if (root) root->Drive();
    Affine2 world = Affine2::FromMatrix(t.LocalToWorld());
    return root ? root->WorldToScreen() * world : world;
}

bool UiWalk::ScreenToLocal(const RectTransform& rt, Vec2 screen, Vec2* local) {
    Affine2 m = LocalToScreen(rt);
    // A zero scale on an axis flattens the map and leaves no inverse; local is then not written.
    if (m.Determinant() == 0) return false;
    *local = m.Inverse().Apply(screen);
    return true;
}

Rect UiWalk::ScreenRect(const RectTransform& rt) {
    return Hull(LocalToScreen(rt), rt.rect());
}

// Appends to both lists without clearing them. Clip indices count from the start of the list, so
// they stay right when several canvases share it.
void UiWalk::Collect(Canvas& canvas, std::vector<UiItem>& items, std::vector<ScreenClip>& clips) {
    canvas.Drive();
    const Transform& t = canvas.transform();
    Affine2 parent = canvas.WorldToScreen();
    // Starts from the parent's matrix, because Visit() applies the canvas's own local transform
    // itself.
    if (t.parent()) parent = parent * Affine2::FromMatrix(t.parent()->LocalToWorld());
    float alpha = 1;
    bool blocks = true, interactable = true;
    // Groups above the canvas still count, though the walk does not visit them. Those on the
    // canvas itself are left to Visit(), or they would apply twice.
    for (const Transform* up = t.parent(); up; up = up->parent())
        if (auto* g = up->gameObject().GetComponent<CanvasGroup>(); g && g->enabled()) {
            alpha *= g->alpha;
            blocks = blocks && g->blocksRaycasts;
            interactable = interactable && g->interactable;
        }
    Walker w{items, clips};
    w.Visit(t, parent, -1, alpha, blocks, interactable, true);
}

void UiWalk::CanvasesTopFirst(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Canvas::All())
        if (c->drawsOnItsOwn() && c->IsActiveAndEnabled()) out.push_back(c);
    auto rank = [](const Canvas* c) { return c->effectiveMode() == Canvas::Overlay ? 1 : 0; };
    std::stable_sort(out.begin(), out.end(), [&](const Canvas* a, const Canvas* b) {
        // Overlay canvases come before the others. Past this line both have the same rank, so
        // testing a alone is enough.
        if (rank(a) != rank(b)) return rank(a) > rank(b);
        if (rank(a) == 0) {
            int la = a->SortingLayerIndex(), lb = b->SortingLayerIndex();
            if (la != lb) return la > lb;
            if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
            float za = a->SortDepth(), zb = b->SortDepth();
            // The smaller depth comes first here, while layer, order and serial put the larger
            // first.
            if (za != zb) return za < zb;
            return a->SortSerial() > b->SortSerial();
        }
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
        return a->SortSerial() > b->SortSerial();
    });
}

}  // namespace engine
