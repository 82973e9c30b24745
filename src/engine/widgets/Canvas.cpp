/*
 * Places root canvases and draws canvas trees. An enabled canvas sits in a shared live list and in
 * both draw lists, and its effective mode, worked out afresh at each call, decides which pass
 * really draws it. Draw first calls Drive to bring size and place up to date, then has UiWalk
 * collect the tree's graphics with their clips and draws them in that order. Nested canvases take
 * mode and camera from their root, and draw by themselves only when they override the sorting.
 */
#include "engine/widgets/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/CameraShaker.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SortingLayers.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/UiWalk.h"

namespace engine {
namespace {
std::vector<Canvas*>& Live() {
    static std::vector<Canvas*> v;
    return v;
}
// The tolerance grows with a: 0.00001 up to size 1, about 0.0096 at 960, so rounding in large
// positions does not count as a change.
bool Near(float a, float b) {
    return std::fabs(a - b) <= 1e-5f * std::max(1.0f, std::fabs(a));
}
bool Near(Vec3 a, Vec3 b) {
    return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z);
}
}  // namespace

void Canvas::OnEnable() {
    Live().push_back(this);
    // It joins both lists because renderMode or worldCamera may change while it is enabled; Draw
    // and DrawnBy turn down the pass that does not fit.
    DrawList::AddWorld(this);
    DrawList::AddOverlay(this);
}

void Canvas::OnDisable() {
    auto& v = Live();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    DrawList::RemoveWorld(this);
    DrawList::RemoveOverlay(this);
}

const std::vector<Canvas*>& Canvas::All() {
    return Live();
}

int Canvas::effectiveMode() const {
    if (!isRootCanvas()) {
        Canvas* root = UiWalk::RootCanvasOf(transform());
        return root ? root->effectiveMode() : Overlay;
    }
    if (renderMode == CameraSpace && !worldCamera) return Overlay;
    return renderMode;
}

// A disabled canvas higher up does not count, so switching a parent canvas off can make this one a
// root.
bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

bool Canvas::drawsOnItsOwn() const {
    return isRootCanvas() || overrideSorting;
}

Affine2 Canvas::WorldToScreen() const {
    const Canvas* root = isRootCanvas() ? this : UiWalk::RootCanvasOf(transform());
    if (!root) return {};
    switch (root->effectiveMode()) {
        case CameraSpace:
            // The dereference relies on effectiveMode, which gives CameraSpace only while the
            // root's camera is set.
            return CameraShaker::WorldToScreenAtRest(*root->worldCamera);
        case WorldSpace:
            if (Camera* cam = Camera::main()) return cam->WorldToScreen();
            return {};
        default:
            return {};
    }
}

void Canvas::Drive() {
    if (!isRootCanvas()) return;
    RectTransform* rt = gameObject().rectTransform();
    if (!rt) return;
    int mode = effectiveMode();
    if (mode == WorldSpace) return;
    // Under a parent that has a rectangle the size is left alone; only the place and scale below
    // are still driven.
    if (rt->sizeDelta != referenceResolution && !ComponentCast<RectTransform>(transform().parent())) {
        rt->sizeDelta = referenceResolution;
        rt->Touch();
    }
    Vec3 pos, scale;
    float turn = 0;
    if (mode == Overlay) {
        // Height alone sets the scale: on a screen 1280 high, 1920 design pixels give k = 0.667,
        // so a width of 1080 covers 720 pixels whatever the screen's width.
        float k = referenceResolution.y > 0 ? Screen::height() / referenceResolution.y : 1;
        pos = Vec3(Screen::width() / 2.0f, Screen::height() / 2.0f, 0);
        scale = Vec3(k, k, 1);
    } else {
        Camera& cam = *worldCamera;
        Vec3 c = cam.transform().position();
        pos = Vec3(c.x, c.y, c.z + planeDistance);
        // An orthographicSize of 5 shows 10 world units of height, so 1920 design pixels give k =
        // 10 / 1920, about 0.0052.
        float k = referenceResolution.y > 0 ? 2 * cam.orthographicSize / referenceResolution.y : 1;
        scale = Vec3(k, k, k);
        turn = cam.transform().rotationZ();
    }
    Transform& t = transform();
    Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3(1);
    // The wanted scale is a world scale, so the parent's is divided out; a parent axis of zero
    // gives 0 instead of a division by zero.
    Vec3 local(parentScale.x ? scale.x / parentScale.x : 0, parentScale.y ? scale.y / parentScale.y : 0,
               parentScale.z ? scale.z / parentScale.z : 0);
    if (!Near(t.localScale(), local)) t.SetLocalScale(local);
    if (!Near(t.rotationZ(), turn)) t.SetRotationZ(turn);
    if (!Near(t.position(), pos)) t.SetPosition(pos);
}

int Canvas::SortingLayerIndex() const {
    return SortingLayers::IndexOf(sortingLayerName);
}
float Canvas::SortDepth() const {
    return transform().position().z;
}
uint64_t Canvas::SortSerial() const {
    return gameObject().Serial();
}

bool Canvas::DrawnBy(const Camera& camera) const {
    if (!drawsOnItsOwn()) return false;
    int mode = effectiveMode();
    if (mode == CameraSpace) {
        const Canvas* root = isRootCanvas() ? this : UiWalk::RootCanvasOf(transform());
        return root && root->worldCamera.Get() == &camera;
    }
    return mode == WorldSpace;
}

void Canvas::Draw(const DrawContext& ctx) {
    if (!drawsOnItsOwn()) return;
    int mode = effectiveMode();
    // A pass without a camera takes only overlays, and a camera's pass only the other modes.
    if ((ctx.camera == nullptr) != (mode == Overlay)) return;
    Drive();
    // The buffers are shared by all canvases and refilled on each call, so a graphic's DrawUi must
    // not draw another canvas.
    static std::vector<UiItem> items;
    static std::vector<ScreenClip> clips;
    items.clear();
    clips.clear();
    UiWalk::Collect(*this, items, clips);
    Affine2 toDevice = Renderer::ScreenToDevice();
    // One clip at most is in force, and it changes only when an item's index differs from the
    // last; the final pops keep it from reaching whatever is drawn next.
    int applied = -1;
    for (const UiItem& it : items) {
        if (!it.drawn) continue;
        if (it.clip != applied) {
            while (Renderer::HasClip()) Renderer::PopClip();
            if (it.clip >= 0) Renderer::PushClip(clips[it.clip]);
            applied = it.clip;
        }
        UiDrawArgs args{toDevice * it.toScreen, it.toScreen.MeanScale(), it.alpha};
        Guarded("draw", it.graphic, [&] { it.graphic->DrawUi(args); });
    }
    while (Renderer::HasClip()) Renderer::PopClip();
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::Canvas)
