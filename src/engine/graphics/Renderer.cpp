#include "engine/graphics/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/graphics/Screen.h"

namespace engine {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

void Renderer::Attach(SDL_Renderer* renderer) {
    renderer_ = renderer;
    ++generation_;
    clips_.clear();
}

Affine2 Renderer::ScreenToDevice() {
    return {1, 0, 0, -1, 0, static_cast<float>(Screen::height())};
}

void Renderer::Clear(Color c) {
    if (!renderer_) return;
    SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    SDL_RenderClear(renderer_);
}

void Renderer::FillRect(Rect r, Color c) {
    if (!renderer_) return;
    SDL_FRect fr{r.x, Screen::height() - (r.y + r.height), r.width, r.height};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    SDL_RenderFillRectF(renderer_, &fr);
}

void Renderer::DrawTriangles(SDL_Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                             int indexCount) {
    if (!renderer_ || vertexCount == 0) return;
    if (!clips_.empty() && (clips_.back().width <= 0 || clips_.back().height <= 0)) return;
    ++drawCalls_;
    SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount, indices,
                       indexCount);
}

void Renderer::PushClip(Rect r) {
    if (!clips_.empty()) {
        const Rect& p = clips_.back();
        float x0 = std::max(r.x, p.x), y0 = std::max(r.y, p.y);
        float x1 = std::min(r.x + r.width, p.x + p.width), y1 = std::min(r.y + r.height, p.y + p.height);
        r = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(r);
    ApplyClip();
}

void Renderer::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void Renderer::ApplyClip() {
    if (!renderer_) return;
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& r = clips_.back();
    int x0 = static_cast<int>(std::floor(r.x)), x1 = static_cast<int>(std::ceil(r.x + r.width));
    int top = static_cast<int>(std::floor(Screen::height() - (r.y + r.height)));
    int bottom = static_cast<int>(std::ceil(Screen::height() - r.y));
    // SDL reads an empty clip as none; an empty clip is handled by skipping draws instead.
    SDL_Rect sr{x0, top, std::max(1, x1 - x0), std::max(1, bottom - top)};
    SDL_RenderSetClipRect(renderer_, &sr);
}

}  // namespace engine
