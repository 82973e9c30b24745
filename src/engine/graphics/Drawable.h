#pragma once
// Something that draws in the world seen by cameras (sprites, particles, canvases placed in the
// world), or on top of every camera (overlay canvases). Drawables register while enabled; the draw
// step sorts them by sorting layer, order in layer, then depth (farther first).
#include <cstdint>
#include <vector>

#include "engine/graphics/Affine2.h"

namespace engine {

class Camera;

struct DrawContext {
    const Camera* camera = nullptr;  // none for overlays
    Affine2 worldToScreen;           // screen pixels, y up
    Affine2 worldToDevice;           // the renderer's pixels, y down
};

class Drawable {
public:
    virtual ~Drawable() = default;
    virtual int SortingLayerIndex() const { return 0; }
    virtual int SortingOrder() const { return 0; }
    // World z: a larger z is farther from the camera and draws first among equals.
    virtual float SortDepth() const { return 0; }
    virtual uint64_t SortSerial() const { return 0; }
    virtual bool DrawnBy(const Camera& /*camera*/) const { return true; }
    virtual void Draw(const DrawContext& context) = 0;
};

// The registries that the draw step reads.
class DrawList {
public:
    static void AddWorld(Drawable* d);
    static void RemoveWorld(Drawable* d);
    static void AddOverlay(Drawable* d);
    static void RemoveOverlay(Drawable* d);
    static const std::vector<Drawable*>& World();
    static const std::vector<Drawable*>& Overlays();
};

}  // namespace engine
