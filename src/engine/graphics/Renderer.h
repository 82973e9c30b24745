#pragma once
// The one door to SDL's renderer: the window or the headless surface attaches its renderer here, and
// everything that draws hands over triangles in device pixels (y down), with a texture or none.
// Draws are held until Flush: whatever lies under a later opaque draw over the whole view, or is fully
// transparent, never reaches the rasteriser, and the pixels come out as if everything had been drawn.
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

    // Hands the held draws to SDL. Call before presenting or reading the pixels back.
    static void Flush();
    // Marks an SDL texture whose every pixel is opaque, so that a draw of it can hide what lies under.
    static void SetOpaque(SDL_Texture* texture, bool opaque);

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
    // The draws and fills dropped since the count was reset, as hidden or fully transparent.
    static int HiddenDrawCount() { return hiddenDraws_; }
    static void ResetDrawCallCount() { drawCalls_ = hiddenDraws_ = 0; }

    static uint8_t ToByte(float f) {
        f = f < 0 ? 0 : (f > 1 ? 1 : f);
        return static_cast<uint8_t>(f * 255.0f + 0.5f);
    }

private:
    enum class Kind : uint8_t { Clear, Fill, Triangles };
    struct Held {
        Kind kind;
        int clip;  // into heldClips_, -1: none
        SDL_Texture* texture;
        int firstVertex, vertexCount, firstIndex, indexCount;
        float x, y, width, height;  // a fill's rectangle in device pixels
        uint8_t r, g, b, a;         // a clear's or fill's colour
    };
    static void Hold(const Held& h, bool coversView);
    static bool CoversView(float x0, float y0, float x1, float y1);
    static bool QuadCoversView(SDL_Texture* texture, const DrawVertex* q);
    static void Submit(const Held& h);
    static void SubmitTriangles(SDL_Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                                int indexCount);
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
    static inline int hiddenDraws_ = 0;
    static inline std::vector<Held> held_;
    static inline std::vector<DrawVertex> heldVertices_;
    static inline std::vector<int> heldIndices_;
    static inline std::vector<Rect> heldClips_;  // the clips in force as the draws were held
    static inline int heldClipOf_ = -1;          // heldClips_ entry of the clip now in force, -1: not yet held
    static inline size_t firstShown_ = 0;        // held draws before this one are hidden
};

}  // namespace engine
