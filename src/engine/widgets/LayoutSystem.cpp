/*
 * Runs layout for the root canvases. Each is driven first, then its tree is measured and placed
 * for widths, and again for heights. Both walks stop at inactive objects, so whole hidden branches
 * keep their last layout.
 */
#include "engine/widgets/LayoutSystem.h"

#include <cmath>

#include "engine/scene/ComponentCast.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ContentSizeFitter.h"
#include "engine/widgets/LayoutGroup.h"

namespace engine {
namespace {

template <class T>
T* Enabled(const SceneObject& o) {
    for (auto& c : o.Components())
        if (auto* t = ComponentCast<T>(c.get()); t && t->enabled()) return t;
    return nullptr;
}

void Measure(Transform& t, int axis) {
    if (!t.gameObject().activeSelf()) return;
    // A group reads the sizes its children's groups have stored, so these must be fresh.
    for (Transform* c : t.Children()) Measure(*c, axis);
    if (auto* g = Enabled<LayoutGroup>(t.gameObject())) Guarded("layout", g, [&] { g->CalculateLayout(axis); });
}

void Place(Transform& t, int axis) {
    SceneObject& o = t.gameObject();
    if (!o.activeSelf()) return;
    if (auto* rt = o.rectTransform()) {
        // The fitter goes before the group, which divides the rectangle the fitter has just set.
        if (auto* fit = Enabled<ContentSizeFitter>(o)) {
            int mode = axis == 0 ? fit->horizontalFit : fit->verticalFit;
            if (mode != ContentSizeFitter::Unconstrained) {
                float want = mode == ContentSizeFitter::MinSize ? LayoutSizes::Min(*rt, axis)
                                                                : LayoutSizes::Preferred(*rt, axis);
                Rect r = rt->rect();
                float have = axis == 0 ? r.width : r.height;
                // The tolerance keeps rounding differences from resizing the object again.
                if (std::fabs(have - want) > 1e-4f) rt->SetSizeWithCurrentAnchors(axis, want);
            }
        }
        if (auto* g = Enabled<LayoutGroup>(o)) Guarded("layout", g, [&] { g->SetLayout(axis); });
    }
    // Comes last, because the children's own groups work inside the sizes just given to them.
    for (Transform* c : t.Children()) Place(*c, axis);
}

}  // namespace

void LayoutSystem::Rebuild(Transform& root) {
    for (int axis = 0; axis < 2; ++axis) {
        Measure(root, axis);
        Place(root, axis);
    }
}

void LayoutSystem::Run() {
    // The references are gathered first, so the loop does not depend on Canvas::All() staying
    // unchanged while layout runs.
    static std::vector<Ref<Canvas>> roots;
    roots.clear();
    for (Canvas* c : Canvas::All())
        if (c->isRootCanvas()) roots.emplace_back(c);
    for (auto& c : roots)
        if (c && c->IsActiveAndEnabled()) {
            c->Drive();
            Rebuild(c->transform());
        }
}

}  // namespace engine
