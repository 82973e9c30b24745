/*
 * Keeps one process-wide table of layer names, which the lookups search and from which masks are
 * built.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {
namespace {

std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}

}  // namespace

void LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer >= 0 && layer < kLayerCount) Names()[layer] = name;
}

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < kLayerCount ? Names()[layer] : std::string();
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    unsigned mask = 0;
    for (auto& n : names) {
        int layer = NameToLayer(n);
        // Each layer sets its own bit: names on layers 0 and 3 give 1 | 8 = 9. Unsigned keeps the
        // shift to bit 31 well defined.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::LayerMask)
