#pragma once
// The named sorting layers, back to front. Sprite renderers, particle systems and canvases name a
// layer; a lower layer draws first. "Default" is always there.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // Replaces the layers (back to front); "Default" is added at the front when missing.
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    // The layer's place, or that of "Default" (with a warning, once per name) when unknown.
    static int IndexOf(std::string_view name);
};

}  // namespace engine
