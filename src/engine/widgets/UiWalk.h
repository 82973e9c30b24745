#pragma once
// The walk over a canvas's tree that drawing and pointer hits share: each graphic with its map to
// the screen, its clip and the alpha and flags of the canvas groups above it, in drawing order.
#include <vector>

#include "engine/graphics/Affine2.h"
#include "engine/graphics/ClipShape.h"
#include "engine/reflect/Math.h"

namespace engine {

class Canvas;
class Graphic;
class Transform;
class RectTransform;

struct UiItem {
    Graphic* graphic;
    Affine2 toScreen;  // the graphic's rectangle space to screen pixels
    int clip;          // index into the clips, -1: none
    float alpha;
    bool blocksRaycasts;
    bool interactable;
    bool drawn;  // false for a mask's hidden graphic
};

class UiWalk {
public:
    // The items of one canvas that draws on its own (nested canvases that override sorting are left
    // to their own walk).
    static void Collect(Canvas& canvas, std::vector<UiItem>& items, std::vector<ScreenClip>& clips);
    // Every canvas that draws on its own, the one drawn last (on top) first.
    static void CanvasesTopFirst(std::vector<Canvas*>& out);
    // The root canvas above (or at) `t`; none outside canvases.
    static Canvas* RootCanvasOf(const Transform& t);
    static Affine2 LocalToScreen(const Transform& t);
    // Brings a screen point into `rt`'s rectangle space; false when the map cannot be inverted.
    static bool ScreenToLocal(const RectTransform& rt, Vec2 screen, Vec2* local);
    // The screen rectangle (axis-aligned hull) of `rt`.
    static Rect ScreenRect(const RectTransform& rt);
};

}  // namespace engine
