/*
 * Parses and blends colours, and instantiates the shared descriptions of the vector, colour and
 * rectangle types for the whole program.
 */
#include "engine/reflect/Math.h"

#include <charconv>

namespace engine {

Color Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return {};
    uint32_t v = 0;
    auto [p, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
    // Rejects text with a non-hex character part way through, where from_chars succeeds but stops
    // early.
    if (ec != std::errc() || p != hex.data() + hex.size()) return {};
    // Adds an opaque alpha: ff8000 becomes ff8000ff.
    if (hex.size() == 6) v = (v << 8) | 0xffu;
    return {((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f, (v & 0xff) / 255.0f};
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine

DEFINE_DESCRIPTION(glm::vec2)
DEFINE_DESCRIPTION(glm::vec3)
DEFINE_DESCRIPTION(glm::vec4)
DEFINE_DESCRIPTION(engine::Color)
DEFINE_DESCRIPTION(engine::Rect)
