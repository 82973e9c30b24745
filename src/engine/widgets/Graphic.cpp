/*
 * Draws a graphic's mesh with its effects. DrawUi has the subclass fill mesh_, then submits it
 * once per effect copy and last as itself, so the effects lie underneath. Submit turns the
 * vertices into device space and final colours in scratch_, which DrawnScale reads to choose each
 * part's texture.
 */
#include "engine/widgets/Graphic.h"

#include "engine/scene/ComponentCast.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/Shadow.h"

namespace engine {

void Graphic::OnEnable() {}
void Graphic::OnDisable() {}

Rect Graphic::GetRect() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect{};
}

void Graphic::DrawUi(const UiDrawArgs& args) {
    // Filled before the alpha test, so mesh() is up to date even when the graphic is fully faded.
    Populate(mesh_, args.pixelScale);
    if (mesh_.indices.empty()) return;
    float alpha = args.alpha * fade_;
    if (alpha <= 0) return;
    for (auto& c : gameObject().Components()) {
        auto* shadow = ComponentCast<Shadow>(c.get());
        if (!shadow || !shadow->enabled()) continue;
        Vec2 d = shadow->effectDistance;
        // An outline is also a shadow, so it is tested for here; it draws four copies, one towards
        // each diagonal.
        if (ComponentCast<Outline>(shadow)) {
            for (Vec2 o : {Vec2(d.x, d.y), Vec2(d.x, -d.y), Vec2(-d.x, d.y), Vec2(-d.x, -d.y)})
                Submit(args.toDevice, o, &shadow->effectColor, shadow->useGraphicAlpha, alpha);
        } else {
            Submit(args.toDevice, d, &shadow->effectColor, shadow->useGraphicAlpha, alpha);
        }
    }
    Submit(args.toDevice, {0, 0}, nullptr, true, alpha);
}

// Needs scratch_ already filled by Submit. A picture 200 pixels wide drawn 100 wide gives 0.5; an
// axis with no texture span counts as 0.
float Graphic::DrawnScale(const UiMesh::Part& part) const {
    // Screen pixels over picture pixels across the part's triangles, along the wider of the two.
    Vec2 lo(1e30f), hi(-1e30f), uvLo(1e30f), uvHi(-1e30f);
    for (int i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i) {
        const DrawVertex& v = scratch_[size_t(mesh_.indices[size_t(i)])];
        lo = glm::min(lo, Vec2(v.x, v.y)), hi = glm::max(hi, Vec2(v.x, v.y));
        uvLo = glm::min(uvLo, Vec2(v.u, v.v)), uvHi = glm::max(uvHi, Vec2(v.u, v.v));
    }
    Vec2 texels = (uvHi - uvLo) * Vec2(float(part.texture->width()), float(part.texture->height()));
    float sx = texels.x > 0 ? (hi.x - lo.x) / texels.x : 0, sy = texels.y > 0 ? (hi.y - lo.y) / texels.y : 0;
    return std::max(sx, sy);
}

void Graphic::Submit(const Affine2& toDevice, Vec2 offset, const Color* replace, bool keepAlpha, float alpha) {
    scratch_.resize(mesh_.vertices.size());
    for (size_t i = 0; i < mesh_.vertices.size(); ++i) {
        const UiVertex& v = mesh_.vertices[i];
        // The offset is added before the map, so an effect's distance is in canvas pixels and
        // turns and scales with the graphic.
        Vec2 d = toDevice.Apply(v.position + offset);
        Color c = v.color;
        if (replace) {
            // Effect copies ignore the tint but still fade: effect alpha 0.5, vertex alpha 0.8 and
            // overall alpha 0.5 give 0.2.
            float a = replace->a * (keepAlpha ? c.a : 1);
            c = Color{replace->r, replace->g, replace->b, a};
        } else {
            c = Color{c.r * tint_.r, c.g * tint_.g, c.b * tint_.b, c.a * tint_.a};
        }
        c.a *= alpha;
        scratch_[i] = {
            d.x,    d.y,   Renderer::ToByte(c.r), Renderer::ToByte(c.g), Renderer::ToByte(c.b), Renderer::ToByte(c.a),
            v.uv.x, v.uv.y};
    }
    for (const UiMesh::Part& p : mesh_.parts) {
        if (p.indexCount == 0) continue;
        SDL_Texture* tex = p.texture ? p.texture->Native(DrawnScale(p)) : nullptr;
        // Indices count from the start of the whole mesh, so each part passes all vertices and
        // only its own index range.
        Renderer::DrawTriangles(tex, scratch_.data(), int(scratch_.size()), mesh_.indices.data() + p.firstIndex,
                                p.indexCount);
    }
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::Graphic)
