#pragma once
// Names of the 32 layers that scene objects sit on, and masks of layers for physics queries.
// Layer 0 is "Default"; the game names the others it uses.
#include <string>
#include <vector>

#include "engine/reflect/Describe.h"

namespace engine {

class LayerMask {
    DESCRIBED(LayerMask)
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kEverything = -1;

    static void SetLayerName(int layer, const std::string& name);
    // -1 for a name no layer has.
    static int NameToLayer(const std::string& name);
    // Empty for a layer without a name.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(const std::vector<std::string>& names);
};

}  // namespace engine

DESCRIBE_SHARED(engine::LayerMask, SetLayerName, NameToLayer, LayerToName, GetMask)
