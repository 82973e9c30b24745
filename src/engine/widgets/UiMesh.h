#pragma once
// The triangles of one user-interface graphic in its own rectangle's space (canvas pixels), in parts
// that each draw from one texture.
#include <vector>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"

namespace engine {

struct UiVertex {
    Vec2 position;
    Color color;
    Vec2 uv;  // y down, as the renderer wants it
};

struct UiMesh {
    struct Part {
        Texture* texture = nullptr;  // none: plain colour
        int firstIndex = 0;
        int indexCount = 0;
    };
    std::vector<UiVertex> vertices;
    std::vector<int> indices;
    std::vector<Part> parts;

    void Clear() {
        vertices.clear();
        indices.clear();
        parts.clear();
    }
    // Starts drawing from `texture`; later triangles belong to it.
    void Use(Texture* texture) {
        if (parts.empty() || parts.back().texture != texture) parts.push_back({texture, int(indices.size()), 0});
    }
    void Quad(Vec2 lo, Vec2 hi, Rect uv, Color c) {
        int base = int(vertices.size());
        vertices.push_back({{lo.x, lo.y}, c, {uv.x, uv.y + uv.height}});
        vertices.push_back({{lo.x, hi.y}, c, {uv.x, uv.y}});
        vertices.push_back({{hi.x, hi.y}, c, {uv.x + uv.width, uv.y}});
        vertices.push_back({{hi.x, lo.y}, c, {uv.x + uv.width, uv.y + uv.height}});
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
        if (parts.empty()) Use(nullptr);
        parts.back().indexCount += 6;
    }
    void Triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
        int base = int(vertices.size());
        vertices.push_back(a);
        vertices.push_back(b);
        vertices.push_back(c);
        for (int k : {0, 1, 2}) indices.push_back(base + k);
        if (parts.empty()) Use(nullptr);
        parts.back().indexCount += 3;
    }
    // Twice the signed area of the triangles (tests of fill geometry).
    float Area() const {
        float sum = 0;
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            Vec2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                 c = vertices[indices[i + 2]].position;
            float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            sum += cross < 0 ? -cross : cross;
        }
        return sum / 2;
    }
};

}  // namespace engine
