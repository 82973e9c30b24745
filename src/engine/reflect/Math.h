#pragma once
// The engine's value types: vectors, colours and rectangles, described so they cross as Values.
#include <glm/glm.hpp>

#include "engine/reflect/Describe.h"

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static Color FromHex(std::string_view hex);  // "#rrggbb" or "#rrggbbaa"; white when malformed
    static Color Lerp(const Color& a, const Color& b, float t);
    bool operator==(const Color&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine

DESCRIBE_SHARED(glm::vec2, x, y)
DESCRIBE_SHARED(glm::vec3, x, y, z)
DESCRIBE_SHARED(glm::vec4, x, y, z, w)
DESCRIBE_SHARED(engine::Color, r, g, b, a)
DESCRIBE_SHARED(engine::Rect, x, y, width, height)
