#pragma once
// The one door to SDL's renderer: the window or the headless surface attaches its renderer here, and
// everything that draws hands over triangles in device pixels (y down), with a texture or none.
#include <cstdint>
#include <vector>

#include "engine/graphics/Affine2.h"
#include "engine/graphics/ClipShape.h"
#include "engine/reflect/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Laid out as SDL's vertex: position, colour bytes, texture coordinates.
struct DrawVertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

class Renderer {
public:
    // The renderer that draws from now on (none detaches). Every attach starts a new generation, so
    // textures made for an earlier renderer are made again.
    static void Attach(SDL_Renderer* renderer);
    static SDL_Renderer* Native() { return renderer_; }
    static uint64_t Generation() { return generation_; }

    // Maps screen positions (y up) to device positions (y down) of the game view.
    static Affine2 ScreenToDevice();

    static void Clear(Color c);
    // Fills part of the screen (screen pixels, y up).
    static void FillRect(Rect screenRect, Color c);
    static void DrawTriangles(SDL_Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                              int indexCount);

    // Clipping in screen pixels; nested clips intersect. An empty clip hides everything. A clip
    // with an outline cuts the triangles drawn under it to the outline.
    static void PushClip(Rect screenRect);
    static void PushClip(const ScreenClip& clip);
    static void PopClip();
    static bool HasClip() { return !clips_.empty(); }
    static Rect CurrentClip() { return clips_.empty() ? Rect{} : clips_.back().clip.rect; }

    static int DrawCallCount() { return drawCalls_; }
    static void ResetDrawCallCount() { drawCalls_ = 0; }

    static uint8_t ToByte(float f) {
        f = f < 0 ? 0 : (f > 1 ? 1 : f);
        return static_cast<uint8_t>(f * 255.0f + 0.5f);
    }

private:
    static void ApplyClip();
    // The software renderer maps triangle texture coordinates a texel short, so quads go to it as
    // (turned) copies of texture rectangles, which it draws exactly.
    static bool DrawQuadAsCopy(SDL_Texture* texture, const DrawVertex* q);
    static void DrawUnclipped(SDL_Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                              int indexCount);
    struct Clip {
        ScreenClip clip;
        std::vector<Vec2> deviceShape;  // the outline in device pixels
    };
    static inline bool software_ = false;
    static inline SDL_Renderer* renderer_ = nullptr;
    static inline uint64_t generation_ = 0;
    static inline std::vector<Clip> clips_;
    static inline int drawCalls_ = 0;
};

}  // namespace engine
