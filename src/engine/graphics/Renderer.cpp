/*
 * Queues clears, fills and triangles and hands them to SDL in Flush. Each draw passes through
 * Hold, which notes the clip in force and, when the draw hides the whole view, marks everything
 * before it as not worth submitting. Clips form a stack whose top is already the intersection of
 * all below it; rectangles are left to SDL's clip, while outlines are cut into the triangles
 * before they are held. Callers give rectangles and clips in screen units with y up, and triangles
 * in device pixels with y down. On a software renderer, Submit tries to draw quads as picture
 * copies.
 */
#include "engine/graphics/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/graphics/Screen.h"

namespace engine {

// SubmitTriangles passes DrawVertex arrays to SDL by a cast, so the size and the field offsets
// must match.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {

// Marks, as an SDL texture's user data, a texture with no pixel short of opaque.
char opaqueMark;

// Rounds outwards so that partly covered pixels stay in, and turns y over. With a screen height of
// 600, y = 100 and height 50 give rows 450 to 500; x = 10.2 and width 5 give columns 10 to 16.
SDL_Rect ClipToDevice(const Rect& r) {
    int x0 = static_cast<int>(std::floor(r.x)), x1 = static_cast<int>(std::ceil(r.x + r.width));
    int top = static_cast<int>(std::floor(Screen::height() - (r.y + r.height)));
    int bottom = static_cast<int>(std::ceil(Screen::height() - r.y));
    // SDL reads an empty clip as none; an empty clip is handled by skipping draws instead.
    return SDL_Rect{x0, top, std::max(1, x1 - x0), std::max(1, bottom - top)};
}

}  // namespace

// Queued draws hold texture pointers that belong to the previous renderer, so they are dropped
// together with the clips. With a null renderer the drawing methods do nothing.
void Renderer::Attach(SDL_Renderer* renderer) {
    renderer_ = renderer;
    SDL_RendererInfo info{};
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    ++generation_;
    clips_.clear();
    held_.clear();
    heldVertices_.clear();
    heldIndices_.clear();
    heldClips_.clear();
    heldClipOf_ = -1;
    firstShown_ = 0;
}

// The mark is the address of opaqueMark, not its value. A texture that gains see-through pixels
// must be unmarked, or QuadCoversView would let it hide draws that should show through.
void Renderer::SetOpaque(SDL_Texture* texture, bool opaque) {
    if (texture) SDL_SetTextureUserData(texture, opaque ? &opaqueMark : nullptr);
}

// Answers false under any clip, because pixels outside the clip would keep what was drawn before.
bool Renderer::CoversView(float x0, float y0, float x1, float y1) {
    if (!clips_.empty()) return false;
    float w = float(Screen::width()), h = float(Screen::height());
    // The accelerated renderer fills the pixels whose centres lie inside; the software one rounds the
    // rectangle to whole pixels, so there it has to take in the view whole.
    float inset = software_ ? 0.0f : 0.5f;
    // An edge exactly on a pixel centre does not count as covering it. For a view 800 wide, the
    // accelerated case needs x0 below 0.5 and x1 above 799.5; the software case accepts exactly 0
    // and 800.
    bool strict = !software_;
    auto before = [&](float edge, float limit) { return strict ? edge < limit : edge <= limit; };
    return before(x0, inset) && before(y0, inset) && before(w - inset, x1) && before(h - inset, y1);
}

// Errs towards false, which costs only some needless drawing, whereas a wrong true would make
// earlier draws vanish. A null texture passes the first test, as a plain quad is opaque when its
// vertices are.
bool Renderer::QuadCoversView(SDL_Texture* texture, const DrawVertex* q) {
    if (texture && SDL_GetTextureUserData(texture) != &opaqueMark) return false;
    for (int k = 0; k < 4; ++k)
        if (q[k].a != 255 || q[k].r != q[0].r || q[k].g != q[0].g || q[k].b != q[0].b) return false;
    // Upright and unmirrored: q[0] bottom-left, q[1] top-left, q[2] top-right, q[3] bottom-right.
    if (q[0].x != q[1].x || q[2].x != q[3].x || q[1].y != q[2].y || q[0].y != q[3].y) return false;
    // Device y grows downwards, so the top edge has the smaller y.
    if (q[1].x >= q[2].x || q[1].y >= q[0].y) return false;
    return CoversView(q[1].x, q[1].y, q[2].x, q[0].y);
}

// Queues one draw with the index of its clip rectangle, or -1 for none. Draws made under the same
// clip share one stored rectangle through heldClipOf_, which PushClip and PopClip reset.
void Renderer::Hold(const Held& h, bool coversView) {
    Held held = h;
    held.clip = -1;
    if (!clips_.empty()) {
        if (heldClipOf_ < 0) {
            heldClips_.push_back(clips_.back().clip.rect);
            heldClipOf_ = int(heldClips_.size()) - 1;
        }
        held.clip = heldClipOf_;
    }
    held_.push_back(held);
    // Earlier draws stay in the list but are passed over. If three are held and a full clear
    // follows, firstShown_ becomes 3, and Flush submits from there and counts three as hidden.
    if (coversView) firstShown_ = held_.size() - 1;
}

void Renderer::Flush() {
    if (!renderer_) return;
    hiddenDraws_ += int(firstShown_);
    // -2 means that no clip has been set yet; it differs from -1, no clip, so the first draw
    // always sets SDL's clip whatever it was before.
    int applied = -2;
    for (size_t i = firstShown_; i < held_.size(); ++i) {
        const Held& h = held_[i];
        if (h.clip != applied) {
            if (h.clip < 0) {
                SDL_RenderSetClipRect(renderer_, nullptr);
            } else {
                SDL_Rect r = ClipToDevice(heldClips_[size_t(h.clip)]);
                SDL_RenderSetClipRect(renderer_, &r);
            }
            applied = h.clip;
        }
        Submit(h);
    }
    held_.clear();
    heldVertices_.clear();
    heldIndices_.clear();
    heldClips_.clear();
    heldClipOf_ = -1;
    firstShown_ = 0;
    // The loop leaves the clip of the last draw in SDL, so the one now on top of the stack is put
    // back.
    if (applied != -2) ApplyClip();
}

void Renderer::Submit(const Held& h) {
    switch (h.kind) {
        case Kind::Clear:
            SDL_SetRenderDrawColor(renderer_, h.r, h.g, h.b, h.a);
            SDL_RenderClear(renderer_);
            break;
        case Kind::Fill: {
            SDL_FRect fr{h.x, h.y, h.width, h.height};
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, h.r, h.g, h.b, h.a);
            SDL_RenderFillRectF(renderer_, &fr);
            break;
        }
        case Kind::Triangles:
            // The indices count from the draw's own first vertex, hence the shifted vertex
            // pointer.
            SubmitTriangles(h.texture, heldVertices_.data() + h.firstVertex, h.vertexCount,
                            heldIndices_.data() + h.firstIndex, h.indexCount);
            break;
    }
}

// Maps (x, y) to (x, height - y): on a screen 600 high, y = 100 becomes 500.
Affine2 Renderer::ScreenToDevice() {
    return {1, 0, 0, -1, 0, static_cast<float>(Screen::height())};
}

void Renderer::Clear(Color c) {
    if (!renderer_) return;
    Held h{};
    h.kind = Kind::Clear;
    h.r = ToByte(c.r), h.g = ToByte(c.g), h.b = ToByte(c.b), h.a = ToByte(c.a);
    // A clear sets every pixel of the target, whatever the clip.
    Hold(h, true);
}

void Renderer::FillRect(Rect r, Color c) {
    if (!renderer_) return;
    // SDL can clip only to a rectangle, so under an outline the fill becomes two triangles that
    // DrawTriangles can cut.
    if (!clips_.empty() && !clips_.back().deviceShape.empty()) {
        Affine2 m = ScreenToDevice();
        Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
                     m.Apply({r.x + r.width, r.y})};
        DrawVertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = {p[i].x, p[i].y, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a), 0, 0};
        const int quad[6] = {0, 1, 2, 0, 2, 3};
        DrawTriangles(nullptr, v, 4, quad, 6);
        return;
    }
    Held h{};
    h.kind = Kind::Fill;
    h.x = r.x, h.y = Screen::height() - (r.y + r.height), h.width = r.width, h.height = r.height;
    h.r = ToByte(c.r), h.g = ToByte(c.g), h.b = ToByte(c.b), h.a = ToByte(c.a);
    if (h.a == 0) {  // blended at no strength: nothing changes
        ++hiddenDraws_;
        return;
    }
    // Only a fully opaque fill can hide what lies under it.
    Hold(h, h.a == 255 && CoversView(h.x, h.y, h.x + h.width, h.y + h.height));
}

void Renderer::DrawTriangles(SDL_Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                             int indexCount) {
    if (!renderer_ || vertexCount == 0) return;
    // An empty clip has to be caught here, since ClipToDevice widens it to at least one pixel.
    if (!clips_.empty() && (clips_.back().clip.rect.width <= 0 || clips_.back().clip.rect.height <= 0)) return;
    if (clips_.empty() || clips_.back().deviceShape.empty()) {
        DrawUnclipped(texture, vertices, vertexCount, indices, indexCount);
        return;
    }
    // Triangles wholly inside the outline are drawn as they are; the others are cut to it and drawn
    // as fans of new vertices after the given ones.
    const std::vector<Vec2>& shape = clips_.back().deviceShape;
    // These buffers are kept between calls to spare allocations. Reusing them is possible because
    // DrawUnclipped copies the data before it returns.
    static std::vector<DrawVertex> verts;
    static std::vector<int> idx;
    static std::vector<DrawVertex> poly;
    verts.assign(vertices, vertices + vertexCount);
    idx.clear();
    auto at = [](const DrawVertex& v) { return Vec2(v.x, v.y); };
    auto lerp = [](const DrawVertex& a, const DrawVertex& b, float t) {
        // Rounds to the nearest byte: halfway between 200 and 101 is 150.5, which gives 151.
        auto mixByte = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (float(y) - float(x)) * t)); };
        return DrawVertex{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, mixByte(a.r, b.r),     mixByte(a.g, b.g),
                          mixByte(a.b, b.b),     mixByte(a.a, b.a),     a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
    };
    // One or two indices left over at the end are ignored.
    for (int i = 0; i + 3 <= indexCount; i += 3) {
        const int* tri = indices + i;
        if (tri[0] < 0 || tri[1] < 0 || tri[2] < 0 || tri[0] >= vertexCount || tri[1] >= vertexCount ||
            tri[2] >= vertexCount)
            continue;
        bool inside = true;
        for (int k = 0; k < 3 && inside; ++k) inside = clipshape::InsideConvex(shape, at(vertices[tri[k]]));
        if (inside) {
            idx.insert(idx.end(), tri, tri + 3);
            continue;
        }
        poly.assign({vertices[tri[0]], vertices[tri[1]], vertices[tri[2]]});
        clipshape::ClipToConvex(poly, shape, at, lerp);
        if (poly.empty()) continue;
        int base = int(verts.size());
        verts.insert(verts.end(), poly.begin(), poly.end());
        // A triangle cut to a convex outline stays convex, so a fan from its first corner fills
        // it. Five corners at base 4 give (4, 5, 6), (4, 6, 7) and (4, 7, 8).
        for (int k = 1; k + 1 < int(poly.size()); ++k) idx.insert(idx.end(), {base, base + k, base + k + 1});
    }
    if (!idx.empty()) DrawUnclipped(texture, verts.data(), int(verts.size()), idx.data(), int(idx.size()));
}

// Does no cutting to outlines; a clip rectangle still applies, since Hold records it. The indices
// are used unchecked, so they must lie within vertexCount.
void Renderer::DrawUnclipped(SDL_Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                             int indexCount) {
    ++drawCalls_;
    bool seen = false;
    for (int i = 0; i < indexCount && !seen; ++i) seen = vertices[indices[i]].a != 0;
    if (!seen) {  // blended at no strength: nothing changes
        ++hiddenDraws_;
        return;
    }
    Held h{};
    h.kind = Kind::Triangles;
    // Only the pointer is kept, so the texture must live until Flush.
    h.texture = texture;
    // Offsets are stored, not pointers, because the shared vectors may move as later draws are
    // added.
    h.firstVertex = int(heldVertices_.size()), h.vertexCount = vertexCount;
    h.firstIndex = int(heldIndices_.size()), h.indexCount = indexCount;
    heldVertices_.insert(heldVertices_.end(), vertices, vertices + vertexCount);
    heldIndices_.insert(heldIndices_.end(), indices, indices + indexCount);
    // Only a lone quad in this index order is considered for covering the view; any other mesh
    // simply hides nothing.
    bool quad = vertexCount == 4 && indexCount == 6 && indices[0] == 0 && indices[1] == 1 && indices[2] == 2 &&
                indices[3] == 0 && indices[4] == 2 && indices[5] == 3;
    Hold(h, quad && QuadCoversView(texture, vertices));
}

void Renderer::SubmitTriangles(SDL_Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                               int indexCount) {
    if (!software_) {
        // Blending an opaque picture at full strength gives its own pixels: writing them outright
        // spares reading what lies under. (The software renderer turns a copy through a picture with
        // transparent corners, so it keeps blending.)
        if (texture) {
            bool opaque = SDL_GetTextureUserData(texture) == &opaqueMark;
            for (int i = 0; i < indexCount && opaque; ++i) opaque = vertices[indices[i]].a == 255;
            // The blend mode stays with the texture, so it is set for each draw; otherwise an
            // opaque draw would leave blending off for a later faded one.
            SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
        SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount, indices,
                           indexCount);
        return;
    }
    // Runs of triangles that are not quads are drawn together as triangles.
    int runStart = 0;
    // runStart is the first index not yet drawn; an empty run submits nothing.
    auto flush = [&](int end) {
        if (end > runStart)
            SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount,
                               indices + runStart, end - runStart);
    };
    for (int i = 0; i + 6 <= indexCount;) {
        int b = indices[i];
        bool quad = indices[i + 1] == b + 1 && indices[i + 2] == b + 2 && indices[i + 3] == b &&
                    indices[i + 4] == b + 2 && indices[i + 5] == b + 3 && b + 3 < vertexCount;
        if (quad && DrawQuadAsCopy(texture, vertices + b)) {
            flush(i);
            i += 6;
            runStart = i;
        } else {
            // Moves on by one triangle, not two, so that a quad beginning at the next triangle is
            // still found.
            i += 3;
        }
    }
    flush(indexCount);
}

// Returns true when the quad is dealt with, even if there was nothing to draw, and false when it
// must go out as triangles. SDL's copy takes an upright rectangle plus an angle and flips, so
// those are worked out from the corners. One colour must hold for the whole quad, as the copy has
// a single tint.
bool Renderer::DrawQuadAsCopy(SDL_Texture* texture, const DrawVertex* q) {
    // q[0] bottom-left, q[1] top-left, q[2] top-right, q[3] bottom-right of the picture.
    for (int k = 1; k < 4; ++k)
        if (q[k].r != q[0].r || q[k].g != q[0].g || q[k].b != q[0].b || q[k].a != q[0].a) return false;
    // The picture part must be an upright rectangle in the texture, or a source rectangle cannot
    // describe it.
    if (q[0].u != q[1].u || q[2].u != q[3].u || q[1].v != q[2].v || q[0].v != q[3].v) return false;
    float wx = q[2].x - q[1].x, wy = q[2].y - q[1].y;  // along the picture's width
    float hx = q[0].x - q[1].x, hy = q[0].y - q[1].y;  // down the picture's height
    float w = std::hypot(wx, wy), h = std::hypot(hx, hy);
    if (w < 1e-3f || h < 1e-3f) return true;                         // nothing to draw
    // The dot product is compared with the product of the lengths, so the tolerance is on the
    // angle and does not depend on the quad's size.
    if (std::fabs(wx * hx + wy * hy) > 1e-3f * w * h) return false;  // not a rectangle
    if (std::fabs(q[3].x - (q[2].x + hx)) > 0.01f || std::fabs(q[3].y - (q[2].y + hy)) > 0.01f) return false;
    // With y down, an unmirrored quad gives a positive cross product. One mirrored left to right
    // has its top edge pointing left, which gives an angle of 180; that turn with a vertical flip
    // equals the horizontal mirror.
    bool mirrored = wx * hy - wy * hx < 0;
    float angle = std::atan2(wy, wx) * 180.0f / 3.14159265f;
    float cx = (q[0].x + q[2].x) / 2, cy = (q[0].y + q[2].y) / 2;
    // The rectangle before turning shares the quad's centre, about which SDL turns the copy when
    // given no other point.
    SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
    float u0 = std::min(q[1].u, q[2].u), u1 = std::max(q[1].u, q[2].u);
    float v0 = std::min(q[1].v, q[0].v), v1 = std::max(q[1].v, q[0].v);
    int flip = SDL_FLIP_NONE;
    if (q[1].u > q[2].u) flip ^= SDL_FLIP_HORIZONTAL;
    if (q[1].v > q[0].v) flip ^= SDL_FLIP_VERTICAL;
    if (mirrored) {
        // Toggling instead of setting lets a mirrored shape and a reversed v range cancel out.
        flip ^= SDL_FLIP_VERTICAL;
        angle = std::atan2(wy, wx) * 180.0f / 3.14159265f;
    }
    if (!texture) {
        // SDL's fill cannot turn, so only angles near 0 or 180, where the rectangle looks the
        // same, are filled here; others go back to be drawn as triangles.
        if (std::fabs(angle) > 0.01f && std::fabs(std::fabs(angle) - 180) > 0.01f) return false;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, q[0].r, q[0].g, q[0].b, q[0].a);
        SDL_RenderFillRectF(renderer_, &dst);
        return true;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // The source is rounded to whole texels: u from 0.25 to 0.5 on a texture 256 wide gives x = 64
    // and width 64. A part that rounds to no texels draws nothing.
    SDL_Rect src{int(std::lround(u0 * tw)), int(std::lround(v0 * th)), int(std::lround((u1 - u0) * tw)),
                 int(std::lround((v1 - v0) * th))};
    if (src.w <= 0 || src.h <= 0) return true;
    SDL_SetTextureColorMod(texture, q[0].r, q[0].g, q[0].b);
    SDL_SetTextureAlphaMod(texture, q[0].a);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr, SDL_RendererFlip(flip));
    // The tint belongs to the texture, so it is put back to full for its next use.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

void Renderer::PushClip(Rect r) {
    PushClip(ScreenClip{r, {}});
}

// Storing the intersection with the current top means that drawing code needs to look only at the
// last entry, and a nested clip can never show more than its parent.
void Renderer::PushClip(const ScreenClip& c) {
    Clip next{clips_.empty() ? c : clips_.back().clip.Intersect(c), {}};
    // Device pixels run y down, which turns the outline clockwise; it is listed backwards to stay
    // counter-clockwise there.
    Affine2 m = ScreenToDevice();
    for (auto it = next.clip.shape.rbegin(); it != next.clip.shape.rend(); ++it)
        next.deviceShape.push_back(m.Apply(*it));
    clips_.push_back(std::move(next));
    // Makes the next Hold store the new rectangle instead of reusing the previous clip's index.
    heldClipOf_ = -1;
}

// A pop with nothing on the stack is ignored. The uncovered clip gets a fresh index at the next
// Hold, even if its rectangle was stored before.
void Renderer::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    heldClipOf_ = -1;
}

// Pushing and popping leave SDL untouched; Flush calls this at its end to bring SDL's clip in line
// with the stack.
void Renderer::ApplyClip() {
    if (!renderer_) return;
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect sr = ClipToDevice(clips_.back().clip.rect);
    SDL_RenderSetClipRect(renderer_, &sr);
}

}  // namespace engine
