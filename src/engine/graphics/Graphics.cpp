/*
 * Registers the graphics types with the engine, hooks animation and drawing into the scene's
 * phases, and draws each frame. Drawables sit in two lists, world and overlay, in the order they
 * registered. A frame goes through the cameras by depth, sorts and draws for each the world
 * drawables it shows, then draws the overlays over all of them. All state is in one static struct,
 * whose working vectors are refilled by each frame.
 */
#include "engine/graphics/Graphics.h"

#include <algorithm>
#include <cstdint>

#include "engine/graphics/Animator.h"
#include "engine/graphics/AssetCatalog.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CameraShaker.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/PictureAssets.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// A drawable's place in the drawing order, read once a frame: its sorting layer is found by name,
// too slow to do in every comparison of the sort.
struct Keyed {
    int layer, order;
    float depth;
    // Last tie-breaker, so that drawables equal in everything else keep a steady order from frame
    // to frame.
    uint64_t serial;
    Drawable* drawable;
};

struct Lists {
    // Pointers only, not owned: a drawable must take itself off its list before it is destroyed.
    std::vector<Drawable*> world, overlays;
    // The working vectors live here rather than in DrawFrame so that their memory is reused.
    std::vector<Drawable*> scratch;
    std::vector<Keyed> keyed;
    std::vector<Camera*> cameras;
    bool installed = false;
    bool drawEnabled = true;
};
Lists& L() {
    static Lists l;
    return l;
}

// Removes the first match and ignores a drawable that is not listed. The others keep their order,
// which the stable sorts fall back on.
void Erase(std::vector<Drawable*>& v, Drawable* d) {
    auto it = std::find(v.begin(), v.end(), d);
    if (it != v.end()) v.erase(it);
}

// Each key counts only when those before it are equal. Within one layer and order, depth 5 draws
// before depth 2, so the nearer one covers it; a higher layer covers both whatever its depth.
bool DrawsBefore(const Keyed& a, const Keyed& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.serial < b.serial;
}

}  // namespace

void DrawList::AddWorld(Drawable* d) {
    L().world.push_back(d);
}
void DrawList::RemoveWorld(Drawable* d) {
    Erase(L().world, d);
}
void DrawList::AddOverlay(Drawable* d) {
    L().overlays.push_back(d);
}
void DrawList::RemoveOverlay(Drawable* d) {
    Erase(L().overlays, d);
}
const std::vector<Drawable*>& DrawList::World() {
    return L().world;
}
const std::vector<Drawable*>& DrawList::Overlays() {
    return L().overlays;
}

void Graphics::SetDrawEnabled(bool enabled) {
    // Stops only the drawing system; the animation systems go on stepping.
    L().drawEnabled = enabled;
}
bool Graphics::DrawEnabled() {
    return L().drawEnabled;
}

void Graphics::Install() {
    reflect::RegisterDescription<Camera>();
    reflect::RegisterDescription<SpriteRenderer>();
    reflect::RegisterDescription<Sprite>();
    reflect::RegisterDescription<Texture>();
    reflect::RegisterDescription<Font>();
    reflect::RegisterDescription<Animator>();
    reflect::RegisterDescription<ParticleSystem>();
    reflect::RegisterDescription<CameraShaker>();
    AssetCatalog::InstallResolvers();
    auto& l = L();
    // Descriptions and resolvers are set again on each call, but makers and systems only once;
    // adding the systems twice would step animations twice a frame.
    if (l.installed) return;
    l.installed = true;
    PictureAssets::RegisterMakers();
    Scene& scene = Scene::Current();
    scene.AddSystem(Phase::Animate, [](float dt) { Animator::StepAll(dt); });
    scene.AddSystem(Phase::Animate, [](float dt) { ParticleSystem::StepAll(dt); });
    scene.AddSystem(Phase::Animate, [](float dt) { CameraShaker::StepAll(dt); });
    scene.AddSystem(Phase::Draw, [](float) {
        // Read each time the phase runs, so a change takes effect without installing again.
        if (L().drawEnabled) DrawFrame();
    });
}

void Graphics::DrawFrame() {
    // Without a native renderer there is nothing to draw on, so the frame ends before any list is
    // touched.
    if (!Renderer::Native()) return;
    auto& l = L();
    Renderer::ResetDrawCallCount();
    // Cameras may cover only part of the screen or clear nothing, so the whole of it starts out
    // black.
    Renderer::FillRect(Rect{0, 0, float(Screen::width()), float(Screen::height())}, Color{0, 0, 0, 1});
    // A copy is sorted, because Camera::main() relies on the original list's order of enabling.
    // The stable sort draws cameras of equal depth in that order.
    l.cameras = Camera::allCameras();
    std::stable_sort(l.cameras.begin(), l.cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    for (Camera* cam : l.cameras) {
        Rect vp = cam->pixelRect();
        if (cam->clearFlags == Camera::SolidColor) Renderer::FillRect(vp, cam->backgroundColor);
        DrawContext ctx;
        ctx.camera = cam;
        ctx.worldToScreen = cam->WorldToScreen();
        // Applied from right to left: world to screen pixels with y up, then to the renderer's
        // pixels with y down.
        ctx.worldToDevice = Renderer::ScreenToDevice() * ctx.worldToScreen;
        l.keyed.clear();
        // The keys are gathered anew for each camera, since DrawnBy can answer differently for
        // each.
        for (Drawable* d : l.world)
            if (d->DrawnBy(*cam))
                l.keyed.push_back({d->SortingLayerIndex(), d->SortingOrder(), d->SortDepth(), d->SortSerial(), d});
        std::stable_sort(l.keyed.begin(), l.keyed.end(), DrawsBefore);
        // A viewport that fills the screen needs no clip. One with rect.width 0.5 on a 1280-pixel
        // screen is 640 wide, so its drawing is kept inside it.
        bool partial = vp.x > 0 || vp.y > 0 || vp.width < Screen::width() || vp.height < Screen::height();
        if (partial) Renderer::PushClip(vp);
        // The loop runs over the sorted copy, so a Draw that registers another drawable does not
        // disturb it; the newcomer waits for the next gathering of keys.
        for (const Keyed& k : l.keyed) k.drawable->Draw(ctx);
        if (partial) Renderer::PopClip();
    }
    l.scratch = l.overlays;
    // Overlays compare by order and serial alone; sorting layer and depth play no part here.
    std::stable_sort(l.scratch.begin(), l.scratch.end(), [](const Drawable* a, const Drawable* b) {
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        return a->SortSerial() < b->SortSerial();
    });
    DrawContext overlay;
    // No camera is set, and the device map is the bare screen map, so overlays draw in screen
    // pixels, untouched by camera movement or shakes.
    overlay.worldToDevice = Renderer::ScreenToDevice();
    for (Drawable* d : l.scratch) d->Draw(overlay);
    Renderer::Flush();
}

}  // namespace engine
